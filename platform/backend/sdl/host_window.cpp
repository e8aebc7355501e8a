#include "platform/backend/sdl/host_window.h"

#include "platform/ui/window.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace platform::backend {

namespace {

bool fits(gfx::Size screen, int scale, gfx::Size area) {
    return screen.width * scale <= area.width && screen.height * scale <= area.height;
}

// Floor division, also for positions left of or above the screen.
int floor_div(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

} // namespace

HostScreen choose_host_screen(std::optional<gfx::Size> usable,
                              std::optional<gfx::Size> size_setting,
                              std::optional<int> scale_setting) {
    std::vector<gfx::Size> sizes{{1024, 768}, {800, 600}, {640, 480}};
    if (size_setting) sizes = {*size_setting};
    const int fixed = scale_setting.value_or(0);
    if (!usable) return {sizes.front(), fixed ? fixed : 1};

    std::optional<HostScreen> best;
    long best_area = 0;
    for (const gfx::Size s : sizes) {
        const int scale = fixed ? fixed : fitting_scale(*usable, s);
        if (!fits(s, scale, *usable)) continue;
        const long area = static_cast<long>(s.width) * s.height * scale * scale;
        if (!best || area > best_area) {
            best = HostScreen{s, scale};
            best_area = area;
        }
    }
    return best ? *best : HostScreen{sizes.back(), fixed ? fixed : 1};
}

std::optional<int> parse_scale(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (*end != '\0' || v < 1 || v > 16) return std::nullopt;
    return static_cast<int>(v);
}

int fitting_scale(gfx::Size window, gfx::Size screen) {
    if (screen.width <= 0 || screen.height <= 0) return 1;
    return std::max(1, std::min(window.width / screen.width, window.height / screen.height));
}

gfx::Rect shown_rect(gfx::Size window, gfx::Size screen, int scale) {
    const int w = screen.width * scale, h = screen.height * scale;
    const int x = std::max(0, (window.width - w) / 2), y = std::max(0, (window.height - h) / 2);
    return gfx::Rect::from_size(x, y, w, h);
}

gfx::Point screen_point(gfx::Point p, const gfx::Rect& shown, int scale) {
    const int s = std::max(1, scale);
    const int w = shown.width() / s, h = shown.height() / s;
    const int x = std::clamp(floor_div(p.x - shown.left, s), 0, std::max(0, w - 1));
    const int y = std::clamp(floor_div(p.y - shown.top, s), 0, std::max(0, h - 1));
    return {x, y};
}

FullScreenKeys::Action FullScreenKeys::filter(bool down, int key, unsigned shift) {
    if (down) {
        // A held key repeats its press; it toggles once.
        if (held_ && key == held_) return Action::Swallow;
        const bool alt_enter = key == ui::keys::Return && (shift & ui::shift::Alt);
        if (key != ui::keys::F11 && !alt_enter) return Action::Pass;
        held_ = key;
        // Alt pressed and released alone would open the menu bar.
        if (alt_enter) swallow_alt_up_ = true;
        return Action::Toggle;
    }
    if (held_ && key == held_) {
        held_ = 0;
        return Action::Swallow;
    }
    if (key == ui::keys::Menu && swallow_alt_up_) {
        swallow_alt_up_ = false;
        return Action::Swallow;
    }
    return Action::Pass;
}

} // namespace platform::backend
