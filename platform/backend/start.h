#pragma once
// Program start: the platform picks and starts the display (and the sound output), runs the
// program's body, and ends everything when the body returns. Without a display to show the
// screen on, one line goes to standard error and the program ends with exit code 1.

#include <functional>
#include <string_view>

namespace platform::backend {

// Whether the program plays sound: only a program that does opens the audio device.
enum class Sound { Played, None };

// Returns the program's exit code.
int run_program(const std::function<void()>& body, std::string_view name = "Denko Maxidrall",
                Sound sound = Sound::Played);

} // namespace platform::backend
