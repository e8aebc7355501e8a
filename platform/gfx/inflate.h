#pragma once
// Inflating zlib streams: the pictures of our own PNG reader, and the glyph atlas that the
// Windows programs carry compressed.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::gfx {

// The zlib stream's inflated bytes; throws std::runtime_error for a damaged stream or one that
// inflates to more than `limit` bytes.
std::vector<std::uint8_t> inflate_zlib(std::span<const unsigned char> data, std::size_t limit);

} // namespace platform::gfx
