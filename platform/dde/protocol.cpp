/*
 * Turns a kind and payload into the bytes of a frame, and cuts such frames back out of a stream.
 * FrameReader's unread bytes begin at start_: next() copies a frame out and moves start_ past it,
 * leaving an incomplete one in place until feed() has appended the rest.
 */
#include "platform/dde/protocol.h"

#include <cctype>

namespace platform::dde {

bool valid_service_name(std::string_view service) {
    if (service.empty() || service.size() > 32) return false;
    for (char c : service) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    }
    return true;
}

std::string encode_frame(char kind, std::string_view payload) {
    const auto n = static_cast<std::uint32_t>(payload.size());
    std::string out;
    out.reserve(frame::HeaderSize + payload.size());
    out += kind;
    // Low byte first: a payload of 300 bytes gives 2C 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(n >> shift & 0xFF);
    out += payload;
    return out;
}

bool FrameReader::has_frame() const noexcept {
    if (broken_ || buffered() < frame::HeaderSize) return false;
    const char* head = buffer_.data() + start_;
    std::uint32_t n = 0;
    for (int i = 4; i >= 1; --i) n = n << 8 | static_cast<unsigned char>(head[i]);
    // An oversized length counts as a frame, so that the caller goes on to next(), which sets
    // broken_.
    return n > frame::MaxPayload || buffered() - frame::HeaderSize >= n;
}

std::optional<Frame> FrameReader::next() {
    if (broken_ || buffer_.size() - start_ < frame::HeaderSize) return std::nullopt;
    const char* head = buffer_.data() + start_;
    std::uint32_t n = 0;
    for (int i = 4; i >= 1; --i) n = n << 8 | static_cast<unsigned char>(head[i]);
    // Checked before waiting for the payload, or the buffer could grow towards 4 GiB.
    if (n > frame::MaxPayload) {
        broken_ = true;
        return std::nullopt;
    }
    if (buffer_.size() - start_ - frame::HeaderSize < n) return std::nullopt;
    Frame f{head[0], buffer_.substr(start_ + frame::HeaderSize, n)};
    start_ += frame::HeaderSize + n;
    // Keep the buffer small: drop what has been read once it is most of it.
    if (start_ > buffer_.size() / 2) {
        buffer_.erase(0, start_);
        start_ = 0;
    }
    return f;
}

} // namespace platform::dde
