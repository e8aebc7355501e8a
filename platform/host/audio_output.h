#pragma once
// Where sounds go: the backend installs an output once at start; until then sounds are silent.

#include "platform/host/pcm.h"

#include <cstddef>
#include <memory>

namespace platform::host {

// One sound to play, its image already checked.
struct PlayRequest {
    const std::byte* image = nullptr; // the caller's image, valid only during play()
    std::size_t size = 0;
    unsigned flags = 0;
    Wave wave; // format and samples, pointing into the image
};

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Cuts off what plays and starts the request; returns at once unless SND_ASYNC is missing.
    virtual void play(const PlayRequest& request) = 0;
    virtual void stop() = 0;
};

// Installs the output for the rest of the run; nullptr goes back to silence.
void set_audio_output(std::unique_ptr<AudioOutput> output);
AudioOutput& audio_output();

} // namespace platform::host
