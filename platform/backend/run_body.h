#pragma once
// What every backend's program start shares once its display and audio output are up: the
// program's body runs with the backend's hook on the tick counter; an exception it lets out is
// reported on standard error and gives exit code 1. The hook and the audio output are gone
// afterwards.

#include "platform/host/audio_output.h"
#include "platform/host/clock.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string_view>

namespace platform::backend {

inline int run_body(const std::function<void()>& body, std::string_view name,
                    std::function<void()> tick_hook) {
    int code = 0;
    host::set_tick_hook(std::move(tick_hook));
    try {
        body();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), e.what());
        code = 1;
    }
    host::set_tick_hook({});
    host::set_audio_output(nullptr);
    return code;
}

} // namespace platform::backend
