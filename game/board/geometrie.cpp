/*
 * Converts between grid units and pixels in both directions. The cell functions give corners as
 * multiples of Fenster, and the hit tests call them, so drawing and hitting stay in step.
 * AnordnungBerechnen and the outer-size functions repeat the same client formulas, 11S + 54 by 9R
 * + 26 units, and must change together; MaxFenster and FensterFuerGroesse divide by slightly
 * smaller spans to get back to a step.
 */
#include "game/board/geometrie.h"

#include <algorithm>
#include <cmath>

namespace dnk {

// Cells are 7 units wide with a gap of 1: at step 4, position 2 starts at 9 * 4 = 36.
std::int16_t SpalteX(const Spielstand& s, int p) {
    return static_cast<std::int16_t>((8 * (p - 1) + 1) * s.Einstellungen.Fenster);
}
std::int16_t ReiheY(const Spielstand& s, int r) {
    return static_cast<std::int16_t>((9 * (r - 1) + 2) * s.Einstellungen.Fenster);
}
std::int16_t MarkeX(const Spielstand& s, int k) {
    return static_cast<std::int16_t>((3 * (k - 1) + 1) * s.Einstellungen.Fenster);
}
std::int16_t MarkeY(const Spielstand& s, int r) {
    return static_cast<std::int16_t>((9 * (r - 1) + 5) * s.Einstellungen.Fenster);
}

Anordnung AnordnungBerechnen(int R, int S, int u) {
    auto platz = [u](int l, int t, int w, int h) { return Platz{l * u, t * u, w * u, h * u}; };
    Anordnung a;
    a.Auswahl = platz(6, 9 * R - 9, 26, 20);
    a.Auswahl_PB = platz(0, 0, 25, 19);
    a.Loesung = platz(38, 4, 8 * S + 2, 12);
    a.Loesung_PB = platz(0, 0, 8 * S + 1, 11);
    a.Brett = platz(38, 19, 8 * S + 2, 9 * R + 3);
    a.Brett_PB = platz(0, 0, 8 * S + 1, 9 * R + 2);
    a.Auswertung = platz(8 * S + 46, 19, 3 * S + 2, 9 * R + 3);
    a.Auswertung_PB = platz(0, 0, 3 * S + 1, 9 * R + 2);
    a.Punkte = platz(6, 9, 26, 6);
    a.Punkte_label = platz(6, 4, 26, 5);
    // Halved before scaling, so an odd row count still lands on the grid: 9 rows give 22 + 19 = 41
    // units.
    a.go = platz(6, (9 * R - 36) / 2 + 19, 26, 8);
    a.Neu = platz(6, 9 * R + 14, 26, 8);
    a.ClientBreite = (11 * S + 54) * u;
    a.ClientHoehe = (9 * R + 26) * u;
    return a;
}

int AussenBreite(int S, int u, const Bildschirmmasse& m) {
    return (11 * S + 54) * u + 2 * m.cxFrame;
}

int AussenHoehe(int R, int u, int n, const Bildschirmmasse& m) {
    return (9 * R + 26) * u + m.cyCaption + n * m.cyMenu + 2 * m.cyFrame;
}

int ZentriertLinks(int breite, const Bildschirmmasse& m) {
    return (m.cxScreen - breite) / 2;
}

int ZentriertOben(int hoehe, const Bildschirmmasse& m) {
    // A window taller than the screen starts at 0, keeping its top edge visible; the left place
    // may go negative.
    return std::max(0, (m.cyScreen - hoehe) / 2);
}

int SchriftPunkte(int u) {
    return static_cast<int>(std::nearbyint(2.5 * u));
}

std::uint8_t MaxFenster(int R, int S, const Bildschirmmasse& m) {
    // With 10 rows, a 768 screen, and caption and menu of 19 each, this gives 720 / 111 = 6.
    const int senkrecht = (m.cyScreen - m.cyCaption - m.cyMenu - 10) / (9 * R + 21);
    const int waagerecht = (m.cxScreen - 2 * m.cxFrame - 1) / (11 * S + 53);
    return static_cast<std::uint8_t>(std::clamp(std::min(senkrecht, waagerecht), 0, 255));
}

std::uint8_t FensterFuerGroesse(int breite, int hoehe, int R, int S, const Bildschirmmasse& m) {
    // Only the longer side decides, height on a tie. For 4 positions and a frame of 4, a width of
    // 400 gives 391 / 97 = 4.
    int s = breite > hoehe ? (breite - 2 * m.cxFrame - 1) / (11 * S + 53)
                           : (hoehe - m.cyCaption - m.cyMenu - 10) / (9 * R + 21);
    const int max = MaxFenster(R, S, m);
    // Capped before the lower bound, so the result is 1 even when MaxFenster gives 0.
    if (max < s) s = max;
    if (s <= 0) s = 1; // a size below one step, even a negative one, still gives step 1
    return static_cast<std::uint8_t>(s);
}

int ReiheBei(const Spielstand& s, int y) {
    // At step 4, row 1 covers y 8 to 36 and row 2 starts at 44, so 40 gives 0.
    for (int i = 1; i <= s.Einstellungen.Reihen; ++i)
        if (ReiheY(s, i) <= y && y <= ReiheY(s, i + 1) - 2 * s.Einstellungen.Fenster) return i;
    return 0;
}

int SpalteBei(const Spielstand& s, int x) {
    for (int j = 1; j <= s.Einstellungen.Spalten; ++j)
        if (SpalteX(s, j) <= x && x <= SpalteX(s, j + 1) - s.Einstellungen.Fenster) return j;
    return 0;
}

int PalettenfarbeBei(const Spielstand& s, int x, int y) {
    // Fenster must not be 0, since zelle divides. At step 4, (50, 30) gives c = 2, q = 1 and
    // colour 7.
    const int zelle = 6 * s.Einstellungen.Fenster;
    const int c = x / zelle;
    const int q = y / zelle;
    int k = 4 * q + c + 1;
    if (c > 3) k -= 1; // the strip right of the fourth column counts as the fourth column
    return k;
}

} // namespace dnk
