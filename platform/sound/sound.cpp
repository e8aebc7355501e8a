/*
 * Checks a sound image and hands it with its flags and parsed format to the audio output. A null
 * or unplayable image stops the current sound instead, and stop() is the null case.
 */
#include "platform/sound/sound.h"

#include "platform/host/audio_output.h"
#include "platform/sound/wave.h"

#include <optional>
#include <span>

namespace platform::sound {

using host::audio_output;

bool play_memory(const void* image, std::size_t size, unsigned flags) {
    if (image == nullptr) {
        audio_output().stop();
        return true;
    }
    const auto* bytes = static_cast<const std::byte*>(image);
    const auto wave =
        (flags & SND_MEMORY) ? parse_wave(std::span(bytes, size)) : std::optional<Wave>{};
    if (!wave) {
        audio_output().stop();
        return false;
    }
    // The samples in wave point into the caller's image; nothing has been copied up to here.
    audio_output().play(host::PlayRequest{bytes, size, flags, *wave});
    return true;
}

void stop() {
    play_memory(nullptr, 0, 0);
}

} // namespace platform::sound
