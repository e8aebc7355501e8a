#include "game/board/tippen.h"

#include "game/board/geometrie.h"

#include <algorithm>
#include <cstdlib>

namespace dnk {

namespace {

// Distances are counted in half pixels, so that a middle between two pixels is exact.
struct Naechste {
    int index = 0;
    int abstand = 0;
};

} // namespace

Zelle TippZelle(const Spielstand& s, int x, int y) {
    const int u = s.Einstellungen.Fenster, A = s.AktReihe;
    // The current row's cells are 7u squares 8u apart across; the rows are 9u apart.
    if (s.SpielLaeuft && A >= 1 && std::abs(2 * y - (2 * ReiheY(s, A) + 7 * u)) <= 9 * u) {
        Naechste n{0, 8 * u + 1};
        for (int p = 1; p <= s.Einstellungen.Spalten; ++p) {
            const int d = std::abs(2 * x - (2 * SpalteX(s, p) + 7 * u));
            if (d < n.abstand) n = {p, d};
        }
        if (n.index != 0) return {A, n.index};
    }
    const int r = ReiheBei(s, y);
    return {r, r == 0 ? 0 : SpalteBei(s, x)};
}

int TippFarbe(const Spielstand& s, int x, int y) {
    const int u = s.Einstellungen.Fenster;
    // Colour k's disc is a 5u square at ((6c + 1)u, (6q + 1)u); the colours are 6u apart.
    Naechste n{0, 6 * u + 1};
    for (int k = 1; k <= s.Einstellungen.Farben; ++k) {
        const int c = (k - 1) % 4, q = (k - 1) / 4;
        const int dx = std::abs(2 * x - (2 * (6 * c + 1) + 5) * u);
        const int dy = std::abs(2 * y - (2 * (6 * q + 1) + 5) * u);
        const int d = std::max(dx, dy);
        if (d < n.abstand) n = {k, d};
    }
    return n.index != 0 ? n.index : PalettenfarbeBei(s, x, y);
}

} // namespace dnk
