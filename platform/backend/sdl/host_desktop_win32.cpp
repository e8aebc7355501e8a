// The host desktop on Windows: the window system's own title-bar metrics, and pixels of the
// display's own size, so that no scaling by the system blurs them.

#include "platform/backend/sdl/host_desktop.h"

#include <SDL.h>
#include <windows.h>

namespace platform::backend {

bool prepare_host_video(std::string_view) {
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    return true;
}

std::string_view no_display_hint() {
    return "";
}

int title_bar_room() {
    const int frame = ::GetSystemMetrics(SM_CYSIZEFRAME) + ::GetSystemMetrics(SM_CXPADDEDBORDER);
    return ::GetSystemMetrics(SM_CYCAPTION) + 2 * frame;
}

} // namespace platform::backend
