#pragma once
// What the game says aloud for a player who cannot see the board, in the words a sighted player
// would use for what is shown: each move with its row, place and colour, the cursor's cell, the
// marks of each committed row and how the game ended, and the rows read back on request. Rows
// are counted as they are played, the bottom one first.

#include "game/model/zug.h"

#include <string>

namespace dnk {

// The marks of the row the commit `a` marked, and the end of the game when the commit ended it:
// "Reihe 3: 2 schwarz, 1 weiß."; a commit that could not be made says why.
std::string AbgabeAnsage(const Spielstand& s, const Abgabe& a);
// A game ended before it was won or lost, and the code it hid.
std::string AbbruchAnsage(const Spielstand& s);
// A new game and its shape.
std::string NeuesSpielAnsage(const Spielstand& s);

// The move `z` that took the game from `vorher` to `s`: what it put in, lifted, moved, removed or
// took; empty for a move that changed nothing.
std::string ZugAnsage(const Spielstand& vorher, const Spielstand& s, const Zug& z);
// The cell under the cursor and what it holds: "Reihe 2, Platz 3: leer."
std::string FeldAnsage(const Spielstand& s, Zelle z);
// The current row peg by peg, or that no game runs.
std::string ReiheVorlesen(const Spielstand& s);
// The last row committed, peg by peg, with its marks.
std::string LetzteReiheVorlesen(const Spielstand& s);

} // namespace dnk
