// Program start in the browser page: the canvas for the screen (of a size chosen for the
// viewport), Web Audio for the sounds, and the program's directory in the page's memory with the
// saved files kept in the browser's storage. The program runs as it does on the desktop; whenever
// it waits (for an event, in a modal loop, in a busy wait on the tick counter) the browser gets its
// turn through Asyncify.

#include "platform/backend/start.h"

#include "platform/backend/page_screen.h"
#include "platform/backend/run_body.h"
#include "platform/backend/web/web_audio.h"
#include "platform/backend/web/web_display.h"
#include "platform/backend/web/web_files.h"
#include "platform/host/clock.h"
#include "platform/host/file_store.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

#include <emscripten.h>
#include <memory>

namespace platform::backend {

namespace {

// clang-format off
// The viewport's CSS size and its size in device pixels.
EM_JS(void, dnk_viewport, (int* sizes), {
    Module.dnk.viewport().forEach((v, i) => { HEAP32[(sizes >> 2) + i] = v; });
});
// clang-format on

HostScreen page_screen(const MainWindowSize& main_window) {
    int sizes[4] = {};
    dnk_viewport(sizes);
    return choose_page_screen({sizes[0], sizes[1]}, {sizes[2], sizes[3]}, main_window);
}

// Shows pending pixels while the program busy-waits and lets the browser run its events, at
// most every 15 ms.
void present_while_busy() {
    static double last = 0;
    const double now = emscripten_get_now();
    if (now - last < 15) return;
    last = now;
    if (ui::has_screen()) ui::screen().present(false);
    emscripten_sleep(0);
}

EM_JS(void, dnk_program_ended, (), { Module.dnk.ended(); });

} // namespace

// The page has no desktop entry: `app_id` names nothing here.
int run_program(const std::function<void()>& body, std::string_view name, std::string_view,
                const MainWindowSize& main_window) {
    install_program_files();
    host::set_file_change_hook(keep_in_storage);
    host::set_store_in_browser(true);
    host::set_store_lock({lock_storage, unlock_storage});
    const HostScreen chosen = page_screen(main_window);
    int code = 0;
    {
        ui::Session session(std::make_unique<WebDisplay>(chosen.size, chosen.room), chosen.size,
                            chosen.room);
        host::set_audio_output(std::make_unique<WebAudio>());
        code = run_body(body, name, present_while_busy);
    }
    host::set_file_change_hook({});
    host::set_store_in_browser(false);
    host::set_store_lock({});
    dnk_program_ended();
    return code;
}

} // namespace platform::backend
