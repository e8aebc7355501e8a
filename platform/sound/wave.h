#pragma once
// RIFF WAVE images in memory: reading the PCM format and samples out of one, and writing one.

#include "platform/host/pcm.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::sound {

using host::Wave;
using host::WaveFormat;

// Reads a RIFF WAVE image of uncompressed PCM, 8 or 16 bits, mono or stereo, at 1 to 384 kHz.
// Anything else, which no output could sensibly play, or an image whose chunks run past its
// end, gives nothing. Never reads outside the given bytes.
std::optional<Wave> parse_wave(std::span<const std::byte> image);

// A complete image: RIFF header, "fmt " chunk of 16 bytes and "data" chunk (44 bytes before
// the samples, one pad byte after an odd-sized data chunk).
std::vector<std::byte> write_wave(const WaveFormat& format, std::span<const std::byte> samples);

} // namespace platform::sound
