#pragma once
// The SDL audio output: the default device, opened at the first sound, or ahead of it on a
// thread of its own (finding a device can take a tenth of a second). Each image is converted
// to the device's format and queued; a new sound clears the queue first, stopping clears it.
// A sound started while the device is still being opened is played once it is open. Without a
// usable device every sound is silent, for the rest of the run.

#include "platform/host/audio_output.h"

#include <SDL.h>
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::backend {

class SdlAudio final : public host::AudioOutput {
  public:
    SdlAudio() = default;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    void play(const host::PlayRequest& request) override;
    void stop() override;

    // Starts opening the device on a thread of its own.
    void open_in_background();
    // Has the first sound start opening the device on a thread of its own, so that the caller
    // does not wait for it; the sound plays once the device is open.
    void open_in_background_at_first_sound() { background_at_first_ = true; }

    // Whether a device is open (false before the first sound and when none could be opened).
    bool is_open() const;
    // Bytes still waiting to be played, in the device's format.
    std::size_t queued_bytes() const;
    const SDL_AudioSpec& device_spec() const { return spec_; }

  private:
    enum class State { Closed, Opening, Open, Failed };
    // A sound that came while the device was being opened.
    struct Pending {
        host::WaveFormat format;
        std::vector<std::byte> samples;
    };
    bool open();
    // The slow part of opening; runs without the lock.
    bool open_device();
    void finish_opening();
    void wait_for_opener();
    void queue(const host::Wave& wave);

    mutable std::mutex lock_;
    State state_ = State::Closed;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::optional<Pending> pending_;
    SDL_Thread* opener_ = nullptr;
    bool background_at_first_ = false;
};

// The samples of a wave in a device's format, or nothing when SDL cannot convert them; never
// more than converted_size_limit bytes, whatever the converter reports.
std::vector<Uint8> convert_for_device(const host::Wave& wave, const SDL_AudioSpec& to);
// The bytes that `wave` can become at the device's rate, with room for the resampler's edges.
std::size_t converted_size_limit(const host::Wave& wave, const SDL_AudioSpec& to);

// Installs an SdlAudio as the audio output and returns it.
SdlAudio& install_sdl_audio();

} // namespace platform::backend
