// Program start on a real desktop: SDL video for the screen, SDL audio for the sounds.

#include "platform/backend/start.h"

#include "platform/backend/host_screen.h"
#include "platform/backend/run_body.h"
#include "platform/backend/sdl/host_desktop.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_display.h"
#include "platform/host/clock.h"
#include "platform/texts/platform_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace platform::backend {

namespace {

[[noreturn]] void no_display(std::string_view name) {
    const std::string line = fill(texts::get(texts::Text::NoScreen), {name, no_display_hint()});
    std::fprintf(stderr, "%s\n", line.c_str());
    std::exit(1);
}

// Shows pending pixels while the program busy-waits on the tick counter, at most every 15 ms.
void present_while_busy() {
    static Uint32 last = 0;
    const Uint32 now = SDL_GetTicks();
    if (now - last < 15) return;
    last = now;
    SDL_PumpEvents();
    if (ui::has_screen()) ui::screen().present(false);
}

} // namespace

// A desktop's screen has room for any main window: `main_window` is for the page.
int run_program(const std::function<void()>& body, std::string_view name, std::string_view app_id,
                const MainWindowSize&) {
    // The window framebuffer is drawn in software: no OpenGL context at start.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!prepare_host_video(app_id) || SDL_Init(SDL_INIT_VIDEO) != 0) no_display(name);
    // Without a desktop SDL falls back to drivers that show nothing.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        SDL_Quit();
        no_display(name);
    }
    SDL_Rect usable{};
    std::optional<ui::Size> host;
    // The window's frame and title bar need room too.
    const int room = title_bar_room();
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > room)
        host = ui::Size{usable.w, usable.h - room};
    const HostScreen chosen =
        choose_host_screen(host, ui::screen_setting(), parse_scale(std::getenv("DNK_SCALE")));
    const ui::Size size = chosen.size;
    const int scale = chosen.scale;

    std::unique_ptr<SdlDisplay> display;
    try {
        display = std::make_unique<SdlDisplay>(size, scale, name);
    } catch (const std::exception&) {
        SDL_Quit();
        no_display(name);
    }
    int code = 0;
    // The audio device is opened by the first sound, without holding up the window: a program
    // that plays none opens none.
    SdlAudio audio;
    install_sdl_audio(audio);
    {
        ui::Session session(std::move(display), size);
        code = run_body(body, name, present_while_busy);
    }
    if (!audio.shut_down()) {
        // A device is still open or being looked for, and letting go of it can take seconds:
        // the window is gone, and the program ends now rather than wait for it.
        std::fflush(nullptr);
        std::_Exit(code);
    }
    SDL_Quit();
    return code;
}

} // namespace platform::backend
