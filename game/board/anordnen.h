#pragma once
// Laying out the main window for a window-size step, and the step a dragged size calls for.

#include "game/board/spiel.h"
#include "platform/ui/window.h"

#include <cstdint>

namespace dnk {

// Makes Schritt the step in effect and lays out the whole window: font, outer size with as
// many menu lines as the bar takes, place on the screen (centred for a larger step), the
// controls, then a repaint.
void Anordnen(Spiel& spiel, std::uint8_t Schritt);
// The main window's resize handler: snaps the window to the step its new outer size calls for.
void Resize(Spiel& spiel, platform::ui::Window& sender);

} // namespace dnk
