#pragma once
// The service's side of one conversation, without the socket: the bytes that arrived go in,
// the answers come out. A service serves its conversations in turn, a bounded number of frames
// each, so that none can keep the others waiting.

#include "platform/dde/protocol.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform::dde {

class Conversation {
  public:
    // Carries out one command text; true when it was accepted.
    using ExecuteHandler = std::function<bool(std::string_view text)>;

    Conversation(std::string service, ExecuteHandler on_execute)
        : service_(std::move(service)), on_execute_(std::move(on_execute)) {}

    void feed(const char* data, std::size_t n) { reader_.feed(data, n); }
    // Handles up to `max_frames` of the frames that have arrived and appends their answers to
    // `answers`. False once the conversation is over: a broken stream, a frame out of place or
    // a topic that is not ours.
    bool serve(std::size_t max_frames, std::string& answers);
    // Whether whole frames are waiting to be served.
    bool has_frames() const { return reader_.has_frame(); }
    // Bytes received and not yet served.
    std::size_t buffered() const { return reader_.buffered(); }

  private:
    bool on_frame(const Frame& f, std::string& answers);

    std::string service_;
    ExecuteHandler on_execute_;
    FrameReader reader_;
    bool initiated_ = false;
    bool over_ = false;
};

} // namespace platform::dde
