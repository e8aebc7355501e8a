#pragma once
// The wire protocol between a conversation and a service (PROTOCOL.md): frames of one kind
// byte, a 32-bit little-endian payload length and the payload.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::dde {

namespace frame {
inline constexpr char Initiate = 'I'; // client: the topic
inline constexpr char Execute = 'X';  // client: a command text
inline constexpr char Ack = 'A';      // service: accepted
inline constexpr char Nack = 'N';     // service: refused
inline constexpr std::size_t HeaderSize = 5;
inline constexpr std::size_t MaxPayload = 64 * 1024;
} // namespace frame

struct Frame {
    char kind = 0;
    std::string payload;
};

// A service name is 1 to 32 letters, digits, '-' or '_'; it is matched without regard to case,
// as DDE names are. Anything else names no service.
bool valid_service_name(std::string_view service);

// The bytes of one frame; the payload must not be longer than frame::MaxPayload.
std::string encode_frame(char kind, std::string_view payload);

// Cuts a byte stream into frames.
class FrameReader {
  public:
    void feed(const char* data, std::size_t n) { buffer_.append(data, n); }
    // The next whole frame, if one has arrived. A frame announcing more than MaxPayload makes
    // the stream broken: nothing more comes out of it.
    std::optional<Frame> next();
    bool broken() const noexcept { return broken_; }
    // Whether a whole frame is waiting (or the stream is broken, which next() tells).
    bool has_frame() const noexcept;
    std::size_t buffered() const noexcept { return buffer_.size() - start_; }

  private:
    std::string buffer_;
    std::size_t start_ = 0;
    bool broken_ = false;
};

} // namespace platform::dde
