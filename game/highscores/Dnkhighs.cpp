#include "game/highscores/Dnkhighs.h"

namespace dnk {

THighScoreWin::THighScoreWin()
    : TCenteredForm("Highscore", 317, 353,
                    {"MS Sans Serif", 11, true, false, false, platform::gfx::colors::Black}) {}

} // namespace dnk
