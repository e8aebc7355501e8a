#pragma once
// The game as it is played with the mouse: taking colours from the palette, placing, moving,
// swapping, removing and copying pegs on the board, committing a row, the end of a game, and
// the two game commands of the menu.

#include "platform/ui/window.h"

namespace dnk {

// OnMouseDown of the palette's paint box: takes a colour, or redefines it.
void Auswahl_click(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
// OnMouseDown of the board's paint box: places, moves, removes or copies a peg.
void Brett_Klick(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
// "&Ich hab's!": commits the current row once it is full.
void Go_Klick();
// Ends the running game, won or not: the code is revealed, a win is played and may enter the
// high-score list.
void SpielEnde(bool Gewonnen);
// "&Neues Spiel": a new game at once, a running one replaced without being ended.
void NeuesSpiel1Click();
// "&Spiel abbrechen": ends a running game as not won.
void Spielabbrechen1Click();

} // namespace dnk
