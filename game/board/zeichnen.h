#pragma once
// Painting of the four areas of the board: pegs as discs with a black ring, the covered code,
// the black and white marks, and the cells. Everything is drawn straight onto the canvas it is
// given; nothing is kept between paints.

#include "game/model/spielstand.h"
#include "game/model/tasten.h"
#include "platform/gfx/canvas.h"

#include <cstdint>

namespace dnk {

// Peg colour argument: 0 no peg, 1 to 12 an index of Farbtabelle, 255 the covered code.
inline constexpr std::uint8_t KeinStift = 0;
inline constexpr std::uint8_t VerdeckterStift = 255;

// One peg in the 5u square whose top-left corner is (x, y).
void StiftZeichnen(platform::gfx::Canvas& canvas, const Spielstand& s, std::int16_t x,
                   std::int16_t y, std::uint8_t Farbe);
// One mark in the 2u square at (x, y): 0 an empty place, 1 white, 2 black.
void MarkeZeichnen(platform::gfx::Canvas& canvas, const Spielstand& s, std::int16_t x,
                   std::int16_t y, std::uint8_t Art);
// The 7u square of row r, position p with its grey outline and face inside; the code cells
// are those of row 1.
void ZellformZeichnen(platform::gfx::Canvas& canvas, const Spielstand& s, int r, int p);
// A board cell with the peg Tipps[r][p], as the board painter draws it.
void BrettzelleZeichnen(platform::gfx::Canvas& canvas, const Spielstand& s, int r, int p);
// The frame one pixel outside the square of cell z: the desktop's dotted focus rectangle where
// the keyboard's cursor stands, the bare face where it does not.
void CursorZeichnen(platform::gfx::Canvas& canvas, const Spielstand& s, Zelle z, bool sichtbar);

// The painters of the four paint boxes, each on the box's canvas.
void AuswahlMalen(platform::gfx::Canvas& canvas, const Spielstand& s);
void LoesungMalen(platform::gfx::Canvas& canvas, const Spielstand& s);
void BrettMalen(platform::gfx::Canvas& canvas, const Spielstand& s, const Cursor& cursor);
void AuswertungMalen(platform::gfx::Canvas& canvas, const Spielstand& s);

// The code shown in its colours, as the end of a game reveals it.
void CodeAufdecken(platform::gfx::Canvas& canvas, const Spielstand& s);

// Whether the state is that of a won game: no game running and row AktReihe all black.
bool SpielGewonnenVorbei(const Spielstand& s);

} // namespace dnk
