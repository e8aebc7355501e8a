#pragma once
// A small PNG reader of our own, behind read_png on every host: 8-bit RGB, grey with alpha and
// RGBA, grey and palette of 1 to 8 bits, not interlaced; alpha is ignored as by read_png.

#include "platform/gfx/surface.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::gfx {

// Throws std::runtime_error for what it cannot read.
Surface decode_png(std::span<const unsigned char> png);

} // namespace platform::gfx
