/*
 * Appends one event per play or stop to a list, which the caller reads through the reference that
 * installing a recorder returns.
 */
#include "platform/backend/headless/recording_audio.h"

#include <memory>

namespace platform::backend {

void RecordingAudio::play(const host::PlayRequest& request) {
    events_.push_back({AudioEvent::Kind::Play, request.image, request.size, request.flags,
                       request.wave.format, request.wave.frames()});
}

void RecordingAudio::stop() {
    // A default event already has the kind Stop.
    events_.push_back({});
}

RecordingAudio& install_recording_audio() {
    auto recorder = std::make_unique<RecordingAudio>();
    RecordingAudio& ref = *recorder;
    host::set_audio_output(std::move(recorder));
    return ref;
}

} // namespace platform::backend
