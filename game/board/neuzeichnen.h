#pragma once
// Painting on the main window: the one paint handler of the window and its four paint boxes,
// a single board cell or the cursor drawn at once, and the repaint of the whole window.

#include "game/board/spiel.h"
#include "platform/ui/window.h"

namespace dnk {

// Paint handler of the main window and of Auswahl_PB, Loesung_PB, Brett_PB, Auswertung_PB.
void Neuzeichnen(const Spiel& spiel, platform::ui::Window& sender);
// Draws cell (r, p) of the board with its peg, or empty.
void ZelleZeichnen(const Spiel& spiel, int r, int p);
// Takes the keyboard's cursor off where it stood (`vorher`) and draws it where it stands now.
void CursorVersetzen(const Spiel& spiel, const Cursor& vorher);
// Repaints the whole main window before it returns, keeping a carried peg's image on top.
void Auffrischen(Spiel& spiel);

} // namespace dnk
