#pragma once
// The game's model: the settings in effect and the state of the board, one instance each for
// the whole program. Every part of the game reads these directly.

#include "game/model/feld.h"
#include "platform/gfx/color.h"

#include <cstdint>

namespace dnk {

using Farbwert = platform::gfx::Color; // 0x00BBGGRR, also system colour codes
using Farbindex = std::uint8_t;        // 1 to 12; 0 is an empty cell

inline constexpr int MaxReihenFeld = 30;
inline constexpr int MaxSpaltenFeld = 12;
inline constexpr int AnzahlFarben = 12;

// Settings in effect.
inline std::uint8_t Farben = 0;  // 1..12 colours in play
inline std::uint8_t Reihen = 0;  // 4..30 rows
inline std::uint8_t Spalten = 0; // 1..12 positions
inline std::uint8_t Fenster = 0; // 1..99 pixels per grid unit
inline Feld<Farbwert, AnzahlFarben> Farbtabelle{};
inline bool SoundAn = false;

// State of the game.
inline bool SpielLaeuft = false;
inline std::uint8_t AktReihe = 0; // 0..30
inline Feld<Farbindex, MaxSpaltenFeld> Geheimcode{};
inline Feld2<Farbindex, MaxReihenFeld, MaxSpaltenFeld> Tipps{};
inline Feld2<std::uint8_t, MaxReihenFeld, MaxSpaltenFeld> Wertung{}; // 0 none, 1 white, 2 black
inline std::int32_t Punkte = 0;

// The peg carried at the mouse pointer.
inline bool FarbeAmZeiger = false;
inline Farbindex AktFarbe = 0;
inline bool VomBrett = false;
inline std::uint8_t VonSpalte = 0;

inline constexpr std::uint8_t StandardFarben = 6;
inline constexpr std::uint8_t StandardReihen = 10;
inline constexpr std::uint8_t StandardSpalten = 4;
inline constexpr std::uint8_t StandardFenster = 4;
inline constexpr bool StandardSoundAn = true;

// The default palette: red, blue, green, yellow, magenta, cyan, dark red, orange, light red,
// purple, white, olive.
inline constexpr Farbwert Standardfarben[AnzahlFarben] = {
    0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x0080FF, 0x8080FF, 0x800080, 0xFFFFFF, 0x008080,
};

// The built-in settings, applied when no configuration file is accepted.
void Standardeinstellungen();
void StandardfarbenSetzen();

// Sets up a new game with the settings in effect; no repaint, the carried peg untouched.
void SpielBeginnen();

} // namespace dnk
