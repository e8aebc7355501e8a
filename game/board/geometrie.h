#pragma once
// Board geometry: every place and size of the main window in grid units of Fenster pixels,
// computed from Reihen and Spalten; the window's outer size, its placement, the largest step
// that fits the screen, and the step a dragged size calls for.

#include "game/model/spielstand.h"

#include <cstdint>

namespace dnk {

// Screen metrics as the window system reports them; asked afresh at every use.
struct Bildschirmmasse {
    int cxScreen = 0, cyScreen = 0;
    int cxFrame = 0, cyFrame = 0;
    int cyCaption = 0, cyMenu = 0;
};
Bildschirmmasse BildschirmmasseAbfragen();

// Cell corners in the coordinates of the paint box concerned; one beyond the last position or
// row gives the right and bottom edges.
std::int16_t SpalteX(const Spielstand& s, int p);
std::int16_t ReiheY(const Spielstand& s, int r);
std::int16_t MarkeX(const Spielstand& s, int k);
std::int16_t MarkeY(const Spielstand& s, int r);

struct Platz {
    int Links = 0, Oben = 0, Breite = 0, Hoehe = 0;
    friend bool operator==(const Platz&, const Platz&) = default;
};

// Places of the controls in pixels for rows R, positions S and step u, in the order Anordnen
// sets them.
struct Anordnung {
    Platz Auswahl, Auswahl_PB, Loesung, Loesung_PB, Brett, Brett_PB, Auswertung, Auswertung_PB,
        Punkte, Punkte_label, go, Neu;
    int ClientBreite = 0, ClientHoehe = 0;
};
Anordnung AnordnungBerechnen(int R, int S, int u);

// Outer size for n menu-bar lines, and the centred place.
int AussenBreite(int S, int u, const Bildschirmmasse& m);
int AussenHoehe(int R, int u, int n, const Bildschirmmasse& m);
int ZentriertLinks(int breite, const Bildschirmmasse& m);
int ZentriertOben(int hoehe, const Bildschirmmasse& m);

// The window font's size in points for step u: 2.5u, a half to the even neighbour.
int SchriftPunkte(int u);

std::uint8_t MaxFenster(int R, int S, const Bildschirmmasse& m);
std::uint8_t FensterFuerGroesse(int breite, int hoehe, int R, int S, const Bildschirmmasse& m);

// The main window's outer size with the built-in settings on a screen of the given size: at the
// built-in step lowered to what fits there, the menu bar on two lines at step 2 and on three at
// step 1. A page on a small device chooses its screen by it.
Platz StandardfensterAuf(int schirmBreite, int schirmHoehe);

// The same for the settings in effect and the screen now.
std::uint8_t MaxFenster(const Spielstand& s);
std::uint8_t FensterFuerGroesse(const Spielstand& s, std::int16_t Breite, std::int16_t Hoehe);

// Hit tests on the paint boxes, the inverse of the cells: the row (position) of Brett_PB under
// y (x), both edges counting, or 0 between cells and beyond the last; the palette colour index
// under (x, y) of Auswahl_PB, possibly above Farben or 12.
int ReiheBei(const Spielstand& s, int y);
int SpalteBei(const Spielstand& s, int x);
int PalettenfarbeBei(const Spielstand& s, int x, int y);

} // namespace dnk
