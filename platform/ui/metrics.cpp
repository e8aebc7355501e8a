/*
 * Answers metric queries from a fixed table, apart from the screen's width and height, which come
 * from the running screen and are 0 while there is none. It also parses the requested screen size
 * from the environment.
 */
#include "platform/ui/metrics.h"

#include "platform/ui/screen.h"

#include <cstdio>
#include <cstdlib>

namespace platform::ui {

int get_system_metrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return has_screen() ? screen().width() : 0;
    case SM_CYSCREEN:
        return has_screen() ? screen().height() : 0;
    case SM_CYCAPTION:
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 4;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CYMENU:
        return 18;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 19;
    case SM_CXMINTRACK:
        return 100;
    case SM_CYMINTRACK:
        return 28;
    default:
        return 0;
    }
}

std::optional<Size> screen_setting() {
    const char* env = std::getenv("DNK_SCREEN");
    if (!env) return std::nullopt;
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // Exactly three conversions must succeed: "800x600" gives 3, "800x" gives 2, and "800x600a"
    // fills the fourth as well and is refused, as is a trailing blank.
    if (std::sscanf(env, "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') &&
        w >= 320 && h >= 200 && w <= 8192 && h <= 8192)
        return Size{w, h};
    return std::nullopt;
}

} // namespace platform::ui
