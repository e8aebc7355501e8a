#pragma once
// Rows of four pegs put on a game's board and read back, for the tests of the play, and the
// position those tests start from.

#include "game/model/spielstand.h"
#include "game/model/zug.h"

#include <array>
#include <cstddef>
#include <string>

namespace dnk::test {

using Reihe = std::array<int, 4>;

inline void Setzen(Spielstand& s, int r, Reihe farben) {
    for (int p = 1; p <= 4; ++p)
        s.Tipps[r][p] = static_cast<Farbindex>(farben[static_cast<std::size_t>(p - 1)]);
}

inline Reihe Lesen(const Spielstand& s, int r) {
    Reihe ist{};
    for (int p = 1; p <= 4; ++p) ist[static_cast<std::size_t>(p - 1)] = s.Tipps[r][p];
    return ist;
}

// The arrows that take the board's cursor from one cell to another, as the tests type them.
inline std::string Weg(Zelle von, Zelle nach) {
    std::string weg;
    for (int r = von.Reihe; r > nach.Reihe; --r) weg += '^';
    for (int r = von.Reihe; r < nach.Reihe; ++r) weg += 'v';
    for (int p = von.Spalte; p > nach.Spalte; --p) weg += '<';
    for (int p = von.Spalte; p < nach.Spalte; ++p) weg += '>';
    return weg;
}

inline void CodeSetzen(Spielstand& s, Reihe code) {
    for (int p = 1; p <= 4; ++p)
        s.Geheimcode[p] = static_cast<Farbindex>(code[static_cast<std::size_t>(p - 1)]);
}

// A game running: row 10 committed with one white mark, row 9 the current one with red and
// blue in its first two places.
inline void Ausgangsstellung(Spielstand& s) {
    s.SpielLaeuft = true;
    s.AktReihe = 9;
    Setzen(s, 10, {3, 4, 5, 6});
    s.Wertung[10] = {};
    s.Wertung[10][1] = 1;
    Setzen(s, 9, {1, 2, 0, 0});
}

} // namespace dnk::test
