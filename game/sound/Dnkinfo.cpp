/*
 * Passes the info box's title, size and font to the centred base form and adds no controls.
 */
#include "game/sound/Dnkinfo.h"

namespace dnk {

TAboutBox::TAboutBox()
    : TCenteredForm("Infos", 282, 213,
                    {"System", 13, false, false, false, platform::gfx::colors::Black}) {}

} // namespace dnk
