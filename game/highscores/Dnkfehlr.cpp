/*
 * Gives the base form the notice's caption, client size and font.
 */
#include "game/highscores/Dnkfehlr.h"

namespace dnk {

TFehlerWin::TFehlerWin()
    : TCenteredForm("Fehler", 416, 174,
                    {"MS Sans Serif", 14, false, false, false, platform::gfx::colors::Black}) {}

} // namespace dnk
