/*
 * Brings ALSA's error messages into SDL's debug log. The setup loads the sound library, looks up
 * its handler setter by name and hands it a variadic callback; from then on ALSA's errors reach
 * that callback, which formats them for the audio category.
 */
#include "platform/backend/sdl/audio_log.h"

#include <SDL.h>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

namespace platform::backend {

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaHandler = void (*)(const char* file, int line, const char* function, int err,
                             const char* format, ...);
using SetHandler = int (*)(AlsaHandler);

void to_sdl_log(const char* file, int line, const char* function, int err, const char* format,
                ...) {
    // Longer messages are cut to 511 characters and the ending zero.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // strerror wants a positive number, so -2 and 2 both give the text of error 2.
    if (err)
        SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "ALSA %s:%d (%s): %s: %s", file, line, function, text,
                     std::strerror(err < 0 ? -err : err));
    else
        SDL_LogDebug(SDL_LOG_CATEGORY_AUDIO, "ALSA %s:%d (%s): %s", file, line, function, text);
}

} // namespace

void set_up_audio_log() {
    // The static's initializer runs once, however often the function is called.
    static const bool done = [] {
        if (const char* asked = std::getenv("DNK_AUDIO_LOG"); asked && *asked)
            SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_DEBUG);
        // The library SDL loads by this name; it stays loaded, so the handler stays set.
        if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
            if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
                set(&to_sdl_log);
        return true;
    }();
    (void)done;
}

} // namespace platform::backend
