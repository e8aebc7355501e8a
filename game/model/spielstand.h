#pragma once
// The game's model: the settings in effect, the state of the board and the peg carried over it,
// in one plain value that its owner hands to the routines working on it.

#include "game/model/feld.h"

#include <cstdint>

namespace dnk {

// The desktop's colour value, 0x00BBGGRR (red in the lowest byte), also system colour codes.
using Farbwert = std::int32_t;
using Farbindex = std::uint8_t; // 1 to 12; 0 is an empty cell

inline constexpr int MaxReihenFeld = 30;
inline constexpr int MaxSpaltenFeld = 12;
inline constexpr int AnzahlFarben = 12;

// The ranges the options dialog enforces and every other part relies on.
struct Bereich {
    int Kleinster = 0;
    int Groesster = 0;
    constexpr bool enthaelt(int v) const { return v >= Kleinster && v <= Groesster; }
};
inline constexpr Bereich FarbenBereich{1, AnzahlFarben};
inline constexpr Bereich ReihenBereich{4, MaxReihenFeld};
inline constexpr Bereich SpaltenBereich{1, MaxSpaltenFeld};
inline constexpr Bereich FensterBereich{1, 99};

// The peg carried at the mouse pointer: its colour, and where in the current row it was lifted
// from. AktFarbe counts only while FarbeAmZeiger is set, VonSpalte only while VomBrett is.
struct GetragenerStift {
    bool FarbeAmZeiger = false;
    Farbindex AktFarbe = 0;
    bool VomBrett = false;
    std::uint8_t VonSpalte = 0;
    friend bool operator==(const GetragenerStift&, const GetragenerStift&) = default;
};

struct Spielstand {
    // Settings in effect.
    std::uint8_t Farben = 0;  // 1..12 colours in play
    std::uint8_t Reihen = 0;  // 4..30 rows
    std::uint8_t Spalten = 0; // 1..12 positions
    std::uint8_t Fenster = 0; // 1..99 pixels per grid unit
    Feld<Farbwert, AnzahlFarben> Farbtabelle{};
    bool SoundAn = false;

    // State of the game.
    bool SpielLaeuft = false;
    std::uint8_t AktReihe = 0; // 0..30
    Feld<Farbindex, MaxSpaltenFeld> Geheimcode{};
    Feld2<Farbindex, MaxReihenFeld, MaxSpaltenFeld> Tipps{};
    Feld2<std::uint8_t, MaxReihenFeld, MaxSpaltenFeld> Wertung{}; // 0 none, 1 white, 2 black
    std::int32_t Punkte = 0;

    // The peg carried at the mouse pointer.
    GetragenerStift Getragen;

    // The state of the pseudo-random generator.
    std::uint32_t Zufallswert = 0;

    friend bool operator==(const Spielstand&, const Spielstand&) = default;
};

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
void Standardeinstellungen(Spielstand& s);
void StandardfarbenSetzen(Spielstand& s);

// Sets up a new game with the settings in effect and computes its score; the carried peg is
// untouched.
void SpielBeginnen(Spielstand& s);

} // namespace dnk
