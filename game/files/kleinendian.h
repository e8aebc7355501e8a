/*
 * Converts between integers and the bytes at a pointer by shifting, so the result does not depend
 * on the machine's byte order or on alignment; the caller must provide 2 or 4 bytes.
 */
#pragma once
// The numbers of the game's files: 16 and 32 bits, little-endian, two's complement.

#include <cstdint>

namespace dnk {

constexpr std::int16_t Lies16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

constexpr std::int32_t Lies32(const std::uint8_t* p) {
    std::uint32_t u = 0;
    // Widened to unsigned before the shift, because a high p[3] moved up by 24 would not fit a
    // signed int.
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

constexpr void Schreibe16(std::uint8_t* p, std::int16_t v) {
    const auto u = static_cast<std::uint16_t>(v);
    p[0] = static_cast<std::uint8_t>(u & 0xFF);
    p[1] = static_cast<std::uint8_t>(u >> 8);
}

constexpr void Schreibe32(std::uint8_t* p, std::int32_t v) {
    // Negative values are split as their bit pattern: -2 gives FE FF FF FF.
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>((u >> (8 * i)) & 0xFF);
}

} // namespace dnk
