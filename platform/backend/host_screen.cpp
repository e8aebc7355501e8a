/*
 * Picks a virtual screen and whole scale for a host area, then maps between window and screen
 * positions. Explicit settings win over the usable area, even where the result does not fit it.
 * shown_rect gives the rectangle that screen_point undoes, so both need the same scale.
 */
#include "platform/backend/host_screen.h"

#include <algorithm>
#include <cstdlib>

namespace platform::backend {

namespace {

constexpr Size large{1024, 768}, medium{800, 600}, small{640, 480};

bool fits(Size screen, int scale, Size area) {
    return screen.width * scale <= area.width && screen.height * scale <= area.height;
}

// Floor division, also for positions left of or above the screen.
int floor_div(int a, int b) {
    // For a positive b: -1 over 3 gives -((1 + 2) / 3) = -1, where plain division would give 0.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

HostScreen choose_host_screen(std::optional<Size> usable, std::optional<Size> size_setting,
                              std::optional<int> scale_setting) {
    if (size_setting) {
        if (scale_setting) return {*size_setting, *scale_setting};
        return {*size_setting, usable ? fitting_scale(*usable, *size_setting) : 1};
    }
    if (!usable) return {large, scale_setting.value_or(1)};
    if (scale_setting) {
        for (const Size s : {large, medium, small})
            if (fits(s, *scale_setting, *usable)) return {s, *scale_setting};
        return {small, *scale_setting};
    }
    // 2560 x 1440 gives min(3, 2) = 2; 1024 x 768 would need 1536 rows at that scale, so 800 x 600
    // is taken.
    const int scale = std::min(usable->width / medium.width, usable->height / medium.height);
    if (scale < 1) return {small, 1};
    return {fits(large, scale, *usable) ? large : medium, scale};
}

std::optional<int> parse_scale(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // Trailing text leaves `end` before the terminator; a number too large for long comes back as
    // its limit and fails the range.
    if (*end != '\0' || v < 1 || v > 16) return std::nullopt;
    return static_cast<int>(v);
}

int fitting_scale(Size window, Size screen) {
    if (screen.width <= 0 || screen.height <= 0) return 1;
    return std::max(1, std::min(window.width / screen.width, window.height / screen.height));
}

Rect shown_rect(Size window, Size screen, int scale) {
    const int w = screen.width * scale, h = screen.height * scale;
    const int x = std::max(0, (window.width - w) / 2), y = std::max(0, (window.height - h) / 2);
    return Rect::from_size(x, y, w, h);
}

Point screen_point(Point p, const Rect& shown, int scale) {
    const int s = std::max(1, scale);
    const int w = shown.width() / s, h = shown.height() / s;
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
    const int x = std::clamp(floor_div(p.x - shown.left, s), 0, std::max(0, w - 1));
    const int y = std::clamp(floor_div(p.y - shown.top, s), 0, std::max(0, h - 1));
    return {x, y};
}

} // namespace platform::backend
