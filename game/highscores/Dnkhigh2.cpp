#include "game/highscores/Dnkhigh2.h"

namespace dnk {

THS_Ein_Win::THS_Ein_Win()
    : TCenteredForm("Glückwunsch!", 319, 184,
                    {"System", 14, false, false, false, platform::gfx::colors::Black}) {}

} // namespace dnk
