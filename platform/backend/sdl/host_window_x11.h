#pragma once
// What the host window needs of X itself, beyond SDL: elsewhere (Wayland) these do nothing.

#include <SDL.h>

namespace platform::backend {

// Makes the window an ordinary top-level window before it is shown: SDL marks it transient for
// the root window where no window manager has announced decoration hints, and names a window
// group whose leader does not exist.
void make_ordinary_top_level(SDL_Window* window);

} // namespace platform::backend
