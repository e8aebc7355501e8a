#pragma once
// RIFF WAVE images in memory: reading the PCM format and samples out of one, and writing one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::sound {

struct WaveFormat {
    int channels = 1;        // 1 or 2
    int sample_rate = 8000;  // frames per second
    int bits_per_sample = 8; // 8 (unsigned) or 16 (signed, little-endian)

    int block_align() const { return channels * bits_per_sample / 8; }
    int byte_rate() const { return sample_rate * block_align(); }
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// A parsed image. The samples point into the image; only whole frames are included.
struct Wave {
    WaveFormat format;
    std::span<const std::byte> samples;

    std::size_t frames() const {
        return samples.size() / static_cast<std::size_t>(format.block_align());
    }
    double duration_ms() const { return 1000.0 * double(frames()) / format.sample_rate; }
};

// Reads a RIFF WAVE image of uncompressed PCM, 8 or 16 bits, mono or stereo, at 1 to 384 kHz.
// Anything else, which no output could sensibly play, or an image whose chunks run past its
// end, gives nothing. Never reads outside the given bytes.
std::optional<Wave> parse_wave(std::span<const std::byte> image);

// A complete image: RIFF header, "fmt " chunk of 16 bytes and "data" chunk (44 bytes before
// the samples, one pad byte after an odd-sized data chunk).
std::vector<std::byte> write_wave(const WaveFormat& format, std::span<const std::byte> samples);

} // namespace platform::sound
