#pragma once
// The headless audio output: nothing is heard, every play and stop is kept in order for the
// tests to read.

#include "platform/host/audio_output.h"

#include <cstddef>
#include <vector>

namespace platform::backend {

struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Stop;
    // For a play: the caller's image (compare, never read: it may be gone), its size and the
    // flags, and what the image holds.
    const std::byte* image = nullptr;
    std::size_t size = 0;
    unsigned flags = 0;
    host::WaveFormat format{};
    std::size_t frames = 0;

    bool is_play() const { return kind == Kind::Play; }
};

class RecordingAudio final : public host::AudioOutput {
  public:
    void play(const host::PlayRequest& request) override;
    void stop() override;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clear() { events_.clear(); }

  private:
    std::vector<AudioEvent> events_;
};

// Installs a fresh recorder as the audio output and returns it; it lives until the next
// set_audio_output().
RecordingAudio& install_recording_audio();

} // namespace platform::backend
