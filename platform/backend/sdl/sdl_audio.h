#pragma once
// The SDL audio output: the default device, opened at the first sound or, for a program, on a
// thread of its own from the start (finding a device can take a tenth of a second, which the
// window's first frame should not wait for). Each image is converted to the device's format and
// queued; a new sound clears the queue first, stopping clears it. A sound started while the
// device is still being opened is played once it is open. Without a usable device every sound
// is silent, for the rest of the run.

#include "platform/backend/audio_output.h"

#include <SDL.h>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::backend {

class SdlAudio final : public sound::AudioOutput {
  public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void play(const sound::PlayRequest& request) override;
    void stop() override;

    // Starts opening the device on a thread of its own.
    void open_in_background();

    // Whether a device is open (false before the first sound and when none could be opened).
    bool is_open() const;
    // Bytes still waiting to be played, in the device's format.
    std::size_t queued_bytes() const;
    const SDL_AudioSpec& device_spec() const { return spec_; }

  private:
    enum class State { Closed, Opening, Open, Failed };
    // A sound that came while the device was being opened.
    struct Pending {
        sound::WaveFormat format;
        std::vector<std::byte> samples;
    };
    bool open();
    // The slow part of opening; runs without the lock.
    bool open_device();
    void finish_opening();
    void wait_for_opener();
    void queue(const sound::Wave& wave);

    mutable std::mutex lock_;
    State state_ = State::Closed;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::optional<Pending> pending_;
    SDL_Thread* opener_ = nullptr;
};

// Installs an SdlAudio as the audio output and returns it.
SdlAudio& install_sdl_audio();

} // namespace platform::backend
