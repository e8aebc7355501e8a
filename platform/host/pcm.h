#pragma once
// Uncompressed PCM sound as an audio output plays it: the format and the samples.

#include <cstddef>
#include <span>

namespace platform::host {

struct WaveFormat {
    int channels = 1;        // 1 or 2
    int sample_rate = 8000;  // frames per second
    int bits_per_sample = 8; // 8 (unsigned) or 16 (signed, little-endian)

    int block_align() const { return channels * bits_per_sample / 8; }
    int byte_rate() const { return sample_rate * block_align(); }
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

// The samples of a sound; only whole frames.
struct Wave {
    WaveFormat format;
    std::span<const std::byte> samples;

    std::size_t frames() const {
        return samples.size() / static_cast<std::size_t>(format.block_align());
    }
    double duration_ms() const { return 1000.0 * double(frames()) / format.sample_rate; }
};

} // namespace platform::host
