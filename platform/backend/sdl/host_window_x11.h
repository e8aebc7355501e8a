#pragma once
// What the host window needs of X itself, beyond SDL: elsewhere (Wayland) these do nothing.

#include "platform/base/geometry.h"

#include <SDL.h>
#include <optional>

namespace platform::backend {

// Makes the window an ordinary top-level window before it is shown: SDL marks it transient for
// the root window where no window manager has announced decoration hints, and names a window
// group whose leader does not exist.
void make_ordinary_top_level(SDL_Window* window);

// The size the window has on the host's screen. SDL's own can run ahead of it: asked for full
// screen, SDL takes the screen's size at once, also where no window manager grants it.
std::optional<Size> size_on_screen(SDL_Window* window);

} // namespace platform::backend
