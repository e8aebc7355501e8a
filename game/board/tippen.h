#pragma once
// Where a finger's tap counts, which forgives what a mouse click does not: a fingertip covers
// several cells' width of pixels on a phone. Within half a pitch of a cell of the current row,
// or of a palette colour, a tap counts for the nearest one, the gaps between them included;
// anywhere else it counts as a click there would. A mouse click keeps the exact hit rules.

#include "game/model/zug.h"

namespace dnk {

// The board cell a tap at (x, y) of Brett_PB counts for; row 0 for none.
Zelle TippZelle(const Spielstand& s, int x, int y);
// The palette colour index a tap at (x, y) of Auswahl_PB counts for, possibly above Farben.
int TippFarbe(const Spielstand& s, int x, int y);

} // namespace dnk
