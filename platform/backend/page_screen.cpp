#include "platform/backend/page_screen.h"

#include <algorithm>
#include <cmath>

namespace platform::backend {

namespace {

constexpr Size desktop_viewport{800, 600};
// Beyond this a screen pixel would be larger than any page needs.
constexpr int largest_scale = 16;

// Of the screen's width in portrait, of its height in landscape, in parts of 10,000.
int filled(Size window, Size screen, bool portrait) {
    return portrait ? window.width * 10000 / screen.width : window.height * 10000 / screen.height;
}

HostScreen phone_screen(Size device, const MainWindowSize& main_window) {
    const bool portrait = device.height >= device.width;
    HostScreen best{device, 1};
    int best_fill = -1;
    for (int scale = 1; scale <= largest_scale; ++scale) {
        const Size screen{device.width / scale, device.height / scale};
        if (screen.width < 1 || screen.height < 1) break;
        const Size window = main_window(screen);
        // The search goes on, because the window's size may change with the screen it is asked
        // about.
        if (window.width > screen.width || window.height > screen.height) continue;
        const int fill = filled(window, screen, portrait);
        // With a window 300 wide on a device 1080 wide, scales 1 to 3 fill 2777, 5555 and 8333, so
        // 3 is taken if the height fits too.
        if (fill >= 7500) return {screen, scale};
        // On a tie the smaller scale stays.
        if (fill > best_fill) {
            best = {screen, scale};
            best_fill = fill;
        }
    }
    return best;
}

bool holds(Size area, Size what) {
    return area.width >= what.width && area.height >= what.height;
}

// The room for the largest dialog beside a screen too small for it, at the largest whole block
// of device pixels that holds it; the whole viewport where none does.
Size dialog_room(Size device, const HostScreen& screen) {
    if (holds(screen.size, LargestDialog)) return {};
    for (int block = screen.scale - 1; block > 1; --block) {
        const Size room{device.width / block, device.height / block};
        if (holds(room, LargestDialog)) return room;
    }
    return screen.scale > 1 ? device : Size{};
}

} // namespace

HostScreen choose_page_screen(Size css, Size device, const MainWindowSize& main_window) {
    if (css.width >= desktop_viewport.width && css.height >= desktop_viewport.height)
        return choose_host_screen(device);
    if (main_window) {
        HostScreen phone = phone_screen(device, main_window);
        phone.room = dialog_room(device, phone);
        return phone;
    }
    const double ratio = css.width > 0 ? static_cast<double>(device.width) / css.width : 1;
    const int scale = std::clamp(static_cast<int>(std::lround(ratio)), 1, largest_scale);
    return {{device.width / scale, device.height / scale}, scale};
}

} // namespace platform::backend
