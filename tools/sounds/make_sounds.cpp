// Writes the sound bank: SOUNDS.DAT with the five RIFF WAVE images one after another, and
// SOUNDS.IDX with their start and length, 8 bytes little-endian per sound.

#include "game/sound/soundbank.h"
#include "platform/sound/wave.h"
#include "tools/common/output_file.h"
#include "tools/sounds/designs.h"
#include "tools/sounds/synth.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using tools::sounds::kRate;

// Shifting the unsigned copy puts the low byte first, so 300 becomes 2C 01 00 00 in hex.
void put32(std::vector<std::byte>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(std::byte((v >> (8 * i)) & 0xFF));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_sounds <sounds.dat> <sounds.idx>\n");
        return 2;
    }
    const platform::sound::WaveFormat format{1, kRate, 8};
    std::vector<std::byte> dat, idx;
    for (int n = 1; n <= dnk::AnzahlSounds; ++n) {
        const auto image = platform::sound::write_wave(format, tools::sounds::sound_samples(n));
        // Only sample data counts towards the playing time, so the 44 header bytes come off first;
        // 8000 remaining bytes at 8000 per second give 1000 ms.
        const double ms = 1000.0 * double(image.size() - 44) / format.byte_rate();
        // A sound that is too large or more than 10 ms off its expected length stops the run
        // before either output is written.
        if (image.size() > std::size_t(dnk::MaxSoundLaenge) ||
            std::abs(ms - dnk::SoundDauer[n]) > 10) {
            std::fprintf(stderr, "make_sounds: sound %d is %zu bytes, %.0f ms\n", n, image.size(),
                         ms);
            return 1;
        }
        // The start is the size of dat before this image is appended, so both index entries must
        // precede the insert.
        put32(idx, static_cast<std::int32_t>(dat.size()));
        put32(idx, static_cast<std::int32_t>(image.size()));
        dat.insert(dat.end(), image.begin(), image.end());
    }
    // The index is written only if the data file succeeded.
    return tools::write_output("make_sounds", argv[1], dat) &&
                   tools::write_output("make_sounds", argv[2], idx)
               ? 0
               : 1;
}
