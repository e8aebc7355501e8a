// The sound bank that the build writes into the game directory.

#include "platform/sound/wave.h"
#include "tests/game/sound/sound_fixture.h"

#include <cmath>
#include <cstdint>

namespace dnk::test {
namespace {

std::int32_t Le32(const std::vector<std::byte>& b, std::size_t at) {
    return static_cast<std::int32_t>(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 |
                                     std::uint32_t(b[at + 2]) << 16 |
                                     std::uint32_t(b[at + 3]) << 24);
}

TEST(GenerierteSounds, FuenfWaveBilderInDerLaengeIhrerSoundDauer) {
    const auto daten = GenerierteDaten();
    const auto index = GenerierterIndex();
    ASSERT_EQ(index.size(), 40u);
    for (int k = 1; k <= AnzahlSounds; ++k) {
        SCOPED_TRACE(testing::Message() << "sound " << k);
        const std::int32_t start = Le32(index, std::size_t(8 * (k - 1)));
        const std::int32_t laenge = Le32(index, std::size_t(8 * (k - 1) + 4));
        ASSERT_GE(start, 0);
        ASSERT_GT(laenge, 44);
        ASSERT_LE(laenge, MaxSoundLaenge);
        ASSERT_LE(std::size_t(start) + std::size_t(laenge), daten.size());
        const std::span<const std::byte> bild(daten.data() + start, std::size_t(laenge));

        // A complete image: the RIFF chunk spans exactly the record.
        EXPECT_EQ(Le32(daten, std::size_t(start) + 4) + 8, laenge);
        const auto wave = platform::sound::parse_wave(bild);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, (platform::sound::WaveFormat{1, 8000, 8}));
        EXPECT_NEAR(wave->duration_ms(), SoundDauer[k], 10.0);

        // Starts and ends in silence (no click), never clipped, and not silent throughout.
        const auto s = wave->samples;
        EXPECT_NEAR(int(s.front()), 128, 2);
        EXPECT_NEAR(int(s.back()), 128, 2);
        int lautester = 0;
        for (std::byte b : s) {
            EXPECT_GT(int(b), 0);
            EXPECT_LT(int(b), 255);
            lautester = std::max(lautester, std::abs(int(b) - 128));
        }
        EXPECT_GT(lautester, 60);
    }
}

TEST(GenerierteSounds, DasSummerzeichenIstTief) {
    // Sound 3 is a low buzz: almost all of its energy lies below 500 Hz. A second-difference
    // of the samples weighs high frequencies; for a low tone it stays far below the signal.
    const auto daten = GenerierteDaten();
    const auto index = GenerierterIndex();
    const std::span<const std::byte> bild(daten.data() + Le32(index, 16),
                                          std::size_t(Le32(index, 20)));
    const auto wave = platform::sound::parse_wave(bild);
    ASSERT_TRUE(wave.has_value());
    double signal = 0, hoch = 0;
    const auto& s = wave->samples;
    for (std::size_t i = 2; i < s.size(); ++i) {
        const double x = int(s[i]) - 128.0;
        const double d = int(s[i]) - 2.0 * int(s[i - 1]) + int(s[i - 2]);
        signal += x * x;
        hoch += d * d;
    }
    EXPECT_LT(hoch, 0.1 * signal);
}

} // namespace
} // namespace dnk::test
