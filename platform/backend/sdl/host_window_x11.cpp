/*
 * Reaches through SDL to the X11 window behind it, to correct its window manager hints and to read
 * its real size. Both functions do nothing for a window of another SDL driver, or where SDL was
 * built without X11.
 */
#include "platform/backend/sdl/host_window_x11.h"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#endif

namespace platform::backend {

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Window> x11_window(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the caller's struct and fails if it is not set.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    return X11Window{info.info.x11.display, info.info.x11.window};
}

} // namespace

void make_ordinary_top_level(SDL_Window* window) {
    const auto x = x11_window(window);
    if (!x) return;
    Window transient_for = 0;
    if (XGetTransientForHint(x->display, x->window, &transient_for))
        XDeleteProperty(x->display, x->window, XA_WM_TRANSIENT_FOR);
    if (XWMHints* hints = XGetWMHints(x->display, x->window)) {
        // XSetWMHints replaces the whole property, so the hints just read are changed and written
        // back, which keeps the others.
        hints->flags &= ~WindowGroupHint;
        hints->window_group = 0;
        XSetWMHints(x->display, x->window, hints);
        XFree(hints);
    }
    // Xlib buffers requests; this sends them out now.
    XFlush(x->display);
}

std::optional<Size> size_on_screen(SDL_Window* window) {
    const auto x = x11_window(window);
    if (!x) return {};
    XWindowAttributes a{};
    if (!XGetWindowAttributes(x->display, x->window, &a)) return {};
    return Size{a.width, a.height};
}

#else

void make_ordinary_top_level(SDL_Window*) {}

std::optional<Size> size_on_screen(SDL_Window*) {
    return {};
}

#endif

} // namespace platform::backend
