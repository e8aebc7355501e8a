#include "game/settings/Dnkoptio.h"

namespace dnk {

TOptionen::TOptionen()
    : TCenteredForm("Optionen", 469, 213,
                    {"MS Sans Serif", 10, true, false, false, platform::gfx::colors::Black}) {}

} // namespace dnk
