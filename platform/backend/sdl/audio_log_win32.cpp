// On Windows only SDL speaks of the sound device, and only with DNK_AUDIO_LOG=1.

#include "platform/backend/sdl/audio_log.h"

#include <SDL.h>
#include <cstdlib>

namespace platform::backend {

void set_up_audio_log() {
    static const bool done = [] {
        if (const char* asked = std::getenv("DNK_AUDIO_LOG"); asked && *asked)
            SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_LOG_PRIORITY_DEBUG);
        return true;
    }();
    (void)done;
}

} // namespace platform::backend
