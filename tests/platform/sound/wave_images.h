#pragma once
// Hand-made RIFF WAVE images for the tests: chunks put together byte by byte, so that broken
// ones can be made as easily as good ones.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform::sound::test {

using Bytes = std::vector<std::byte>;

inline void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::byte((v >> (8 * i)) & 0xFF));
}

inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::byte(v & 0xFF));
    b.push_back(std::byte((v >> 8) & 0xFF));
}

inline void put_text(Bytes& b, const std::string& s) {
    for (char c : s) b.push_back(std::byte(c));
}

// A chunk with its header; odd sizes get their pad byte.
inline Bytes chunk(const std::string& id, const Bytes& body) {
    Bytes b;
    put_text(b, id);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2) b.push_back(std::byte{0});
    return b;
}

inline Bytes fmt_body(int tag, int channels, std::uint32_t rate, int bits) {
    Bytes b;
    put16(b, static_cast<std::uint32_t>(tag));
    put16(b, static_cast<std::uint32_t>(channels));
    put32(b, rate);
    put32(b, rate * static_cast<std::uint32_t>(channels * bits / 8));
    put16(b, static_cast<std::uint32_t>(channels * bits / 8));
    put16(b, static_cast<std::uint32_t>(bits));
    return b;
}

inline Bytes filled(std::size_t n, int value = 0x80) {
    return Bytes(n, std::byte(value));
}

// "RIFF", its size, "WAVE" and the chunks.
inline Bytes riff(std::initializer_list<Bytes> chunks) {
    Bytes body;
    put_text(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    put_text(b, "RIFF");
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

} // namespace platform::sound::test
