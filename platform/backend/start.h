#pragma once
// Program start: the platform picks and starts the display (and the sound output), runs the
// program's body, and ends everything when the body returns. Without a display to show the
// screen on, one line goes to standard error and the program ends with exit code 1.

#include "platform/backend/page_screen.h"

#include <functional>
#include <string_view>

namespace platform::backend {

// Returns the program's exit code. `name` is the host window's first title, `app_id` its class
// (the name of the program's desktop entry). A page on a small device chooses its screen by the
// `main_window` that the program will open.
int run_program(const std::function<void()>& body, std::string_view name, std::string_view app_id,
                const MainWindowSize& main_window = {});

} // namespace platform::backend
