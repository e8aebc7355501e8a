// The host desktop under X11 or Wayland.

#include "platform/backend/sdl/host_desktop.h"

#include <SDL.h>
#include <cstdlib>
#include <string>

namespace platform::backend {

bool prepare_host_video(std::string_view app_id) {
    // The window's class (app id on Wayland) names the desktop entry that the window belongs to.
    const std::string id(app_id);
    setenv("SDL_VIDEO_X11_WMCLASS", id.c_str(), 1);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", id.c_str(), 1);
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!x11 || !*x11) && (!wayland || !*wayland)) return false;
    if (!wayland || !*wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    return true;
}

std::string_view no_display_hint() {
    return " (DISPLAY/WAYLAND_DISPLAY)";
}

// The frame and title bar are the window manager's; their size is known only once a window is
// open.
int title_bar_room() {
    return 48;
}

} // namespace platform::backend
