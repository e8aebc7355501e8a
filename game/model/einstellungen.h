#pragma once
// The settings: how many colours, rows and positions a game has, the window-size step, the
// twelve palette colours and the sound switch, as one value apart from the state of the game.
// The configuration file stores it, the options dialog edits it, the model and the board read
// it; a new option is a field here, its place in the file and its control.

#include "game/model/feld.h"

#include <cstdint>

namespace dnk {

// The desktop's colour value, 0x00BBGGRR (red in the lowest byte), also system colour codes.
using Farbwert = std::int32_t;

inline constexpr int MaxReihenFeld = 30;
inline constexpr int MaxSpaltenFeld = 12;
inline constexpr int AnzahlFarben = 12;

struct Einstellungen {
    std::uint8_t Farben = 0;  // 1..12 colours in play
    std::uint8_t Reihen = 0;  // 4..30 rows
    std::uint8_t Spalten = 0; // 1..12 positions
    std::uint8_t Fenster = 0; // 1..99 pixels per grid unit
    Feld<Farbwert, AnzahlFarben> Farbtabelle{};
    bool SoundAn = false;
    friend constexpr bool operator==(const Einstellungen&, const Einstellungen&) = default;
};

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

// The default palette: red, blue, green, yellow, magenta, cyan, dark red, orange, light red,
// purple, white, olive.
inline constexpr Farbwert Standardfarben[AnzahlFarben] = {
    0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00,
    0x000080, 0x0080FF, 0x8080FF, 0x800080, 0xFFFFFF, 0x008080,
};

// The built-in settings, in effect when no configuration file is accepted.
inline constexpr Einstellungen Standardeinstellungen = [] {
    Einstellungen e;
    e.Farben = 6;
    e.Reihen = 10;
    e.Spalten = 4;
    e.Fenster = 4;
    for (int i = 1; i <= AnzahlFarben; ++i) e.Farbtabelle[i] = Standardfarben[i - 1];
    e.SoundAn = true;
    return e;
}();

// Whether `neu` asks for another game than `alt`: other rows, positions or colours. The step
// and the sound change nothing of a game.
constexpr bool SpielGeaendert(const Einstellungen& alt, const Einstellungen& neu) {
    return neu.Reihen != alt.Reihen || neu.Spalten != alt.Spalten || neu.Farben != alt.Farben;
}

} // namespace dnk
