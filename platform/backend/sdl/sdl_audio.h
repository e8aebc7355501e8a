#pragma once
// The SDL audio output: the default device, open only while there is something to play. The
// first sound has a worker thread of its own open the device (finding one can take a tenth of
// a second, and seconds where none answers), so the caller never waits for it. The device is
// opened at the format of the sound that opens it, and SDL converts what it plays as it goes;
// an image of that format is queued as it is, one of another format converted to it first. A
// new sound clears the queue first, stopping clears it. Once the queue has run dry the worker
// closes the device and quits SDL's audio, so that no audio thread runs while the program is
// silent; the next sound opens it again. Without a usable device every sound is silent, for
// the rest of the run.

#include "platform/host/audio_output.h"

#include <SDL.h>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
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

    // Silences the output for good. True once no device is open or being looked for; false,
    // without waiting, while one is (letting go of it can take seconds): SDL's audio is then
    // still busy, and a program that ends should end without SDL's teardown.
    bool shut_down();

    // Whether a device is open now.
    bool is_open() const;
    // Bytes still waiting to be played, in the device's format.
    std::size_t queued_bytes() const;
    // The format of the device that was opened last.
    SDL_AudioSpec device_spec() const;

  private:
    enum class State { Closed, Opening, Open, Closing, Failed };
    // A sound that came while no device was open.
    struct Pending {
        host::WaveFormat format;
        std::vector<std::byte> samples;
    };
    void start_worker();
    void run_worker();
    // The slow parts, which run without the lock.
    bool open_device(const host::WaveFormat& format);
    void close_device();
    void wait_until_idle(std::unique_lock<std::mutex>& guard);
    void queue(const host::Wave& wave);
    void join_worker();

    mutable std::mutex lock_;
    std::condition_variable changed_; // a sound came, the queue was cleared, the state moved
    State state_ = State::Closed;
    bool shutting_down_ = false;
    std::uint64_t sounds_ = 0; // sounds queued so far, so the worker sees a new one come
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::optional<Pending> pending_;
    SDL_Thread* worker_ = nullptr;
};

// What to ask of a device for sounds of `format`: that format, in buffers of about 20 ms.
SDL_AudioSpec device_request(const host::WaveFormat& format);
// The samples of a wave in a device's format, or nothing when SDL cannot convert them; never
// more than converted_size_limit bytes, whatever the converter reports.
std::vector<Uint8> convert_for_device(const host::Wave& wave, const SDL_AudioSpec& to);
// The bytes that `wave` can become at the device's rate, with room for the resampler's edges.
std::size_t converted_size_limit(const host::Wave& wave, const SDL_AudioSpec& to);

// Installs `audio` as the audio output, which the caller keeps: when the output is replaced,
// `audio` lives on, to be shut down by its owner.
void install_sdl_audio(SdlAudio& audio);

} // namespace platform::backend
