#pragma once
// The SDL audio output: the default device, opened at the first sound. Each image is converted
// to the device's format and queued; a new sound clears the queue first, stopping clears it.
// Without a usable device every sound is silent, for the rest of the run.

#include "platform/sound/audio_output.h"

#include <SDL.h>
#include <cstddef>

namespace platform::backend {

class SdlAudio final : public sound::AudioOutput {
  public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void play(const sound::PlayRequest& request) override;
    void stop() override;

    // Whether a device is open (false before the first sound and when none could be opened).
    bool is_open() const { return state_ == State::Open; }
    // Bytes still waiting to be played, in the device's format.
    std::size_t queued_bytes() const;
    const SDL_AudioSpec& device_spec() const { return spec_; }

  private:
    enum class State { Closed, Open, Failed };
    bool open();

    State state_ = State::Closed;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
};

// Installs an SdlAudio as the audio output.
void install_sdl_audio();

} // namespace platform::backend
