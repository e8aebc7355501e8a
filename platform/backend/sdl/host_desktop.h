#pragma once
// What the start of the SDL display asks of the host's desktop (host_desktop_linux.cpp on X11 and
// Wayland, host_desktop_win32.cpp on Windows).

#include <string_view>

namespace platform::backend {

// Readies SDL's video for the host before SDL starts; false when there is no desktop to show
// a window on.
bool prepare_host_video(std::string_view app_id);
// What the message that no desktop was found adds for the user ("" for nothing).
std::string_view no_display_hint();
// The height that a window's frame and title bar take beside its client area, as far as it is
// known before a window is open.
int title_bar_room();

} // namespace platform::backend
