#pragma once
// What the game says aloud for a player who cannot see the board: the marks of each committed
// row and how the game ended, in the words a sighted player would use for what is shown.

#include "game/model/zug.h"

#include <string>

namespace dnk {

// The marks of the row the commit `a` marked, counting the rows as they are played (the bottom
// one first), and the end of the game when the commit ended it: "Reihe 3: 2 schwarz, 1 weiß."
std::string AbgabeAnsage(const Spielstand& s, const Abgabe& a);
// A game ended before it was won or lost, and the code it hid.
std::string AbbruchAnsage(const Spielstand& s);

} // namespace dnk
