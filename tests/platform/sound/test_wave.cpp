/*
 * Tests parse_wave on images put together chunk by chunk, and write_wave by reading its output
 * back. Accepted images are PCM with one or two channels, 8 or 16 bits and a rate from 1000 to
 * 384000 Hz; anything else, and any size field that reaches beyond its surroundings, must give no
 * result. The parsed samples are a view into the image, so each test keeps the image alive while
 * it looks at them.
 */
#include "platform/sound/wave.h"
#include "tests/platform/sound/wave_images.h"

#include <gtest/gtest.h>

namespace platform::sound::test {
namespace {

struct GoodCase {
    const char* name;
    Bytes image;
    WaveFormat format;
    // The length expected after parsing, with an incomplete last frame already taken off.
    std::size_t sample_bytes;
};

TEST(Wave, ReadsThePcmFormatsAndFindsTheSamples) {
    Bytes trailing = riff({chunk("fmt ", fmt_body(1, 1, 8000, 8)), chunk("data", filled(100))});
    trailing.push_back(std::byte{0x55}); // bytes after the RIFF chunk are not part of it
    // Two cases need arithmetic. A LIST body of 3 bytes takes 8 + 3 + 1 bytes with header and
    // padding, and a reader that forgets the pad byte misses the next chunk. Stereo 16-bit frames
    // have 4 bytes, so 10 bytes of data leave 8.
    const GoodCase cases[] = {
        {"8-bit mono",
         riff({chunk("fmt ", fmt_body(1, 1, 8000, 8)), chunk("data", filled(800))}),
         {1, 8000, 8},
         800},
        {"16-bit stereo",
         riff({chunk("fmt ", fmt_body(1, 2, 44100, 16)), chunk("data", filled(400))}),
         {2, 44100, 16},
         400},
        {"other chunks and odd sizes before the data",
         riff({chunk("LIST", filled(3)), chunk("fmt ", fmt_body(1, 1, 22050, 8)),
               chunk("fact", filled(5)), chunk("data", filled(9))}),
         {1, 22050, 8},
         9},
        {"a part frame at the end is left out",
         riff({chunk("fmt ", fmt_body(1, 2, 11025, 16)), chunk("data", filled(10))}),
         {2, 11025, 16},
         8},
        {"longer format chunk",
         riff({chunk("fmt ",
                     [] {
                         auto b = fmt_body(1, 1, 8000, 16);
                         // Grows the 16-byte format body by two zero bytes, as in files that carry
                         // an empty extension; the extra bytes must be skipped.
                         b.resize(18);
                         return b;
                     }()),
               chunk("data", filled(6))}),
         {1, 8000, 16},
         6},
        {"bytes after the image", trailing, {1, 8000, 8}, 100},
        {"the lowest rate",
         riff({chunk("fmt ", fmt_body(1, 1, 1000, 8)), chunk("data", filled(4))}),
         {1, 1000, 8},
         4},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto wave = parse_wave(c.image);
        ASSERT_TRUE(wave.has_value());
        EXPECT_EQ(wave->format, c.format);
        EXPECT_EQ(wave->samples.size(), c.sample_bytes);
        // The samples point into the image, just behind the data chunk's header.
        EXPECT_GE(wave->samples.data(), c.image.data());
        // Only the bounds are checked: the view must not begin before the image or end behind it.
        EXPECT_LE(wave->samples.data() + wave->samples.size(), c.image.data() + c.image.size());
    }
}

TEST(Wave, RefusesWhatIsNotAPlayableImage) {
    const Bytes pcm = fmt_body(1, 1, 8000, 8);
    Bytes riff_too_long = riff({chunk("fmt ", pcm), chunk("data", filled(4))});
    // Byte 4 is the low byte of the RIFF size. It goes from 40 to 240 while the image has only 48
    // bytes.
    riff_too_long[4] = std::byte{0xF0};
    Bytes data_too_long = riff({chunk("fmt ", pcm), chunk("data", filled(4))});
    // The last 12 bytes are the data chunk: tag, size and 4 bytes of samples. Eight from the end
    // is the low byte of its size, which now claims 5 bytes, one more than there is.
    data_too_long[data_too_long.size() - 8] = std::byte{0x05};
    Bytes not_wave = riff({chunk("fmt ", pcm), chunk("data", filled(4))});
    // Changes the first letter of the form type, leaving all sizes correct.
    not_wave[8] = std::byte{'A'};
    // A RIFF size below the form type, with whole chunks behind it that are not its own.
    Bytes riff_size_zero = riff({chunk("fmt ", pcm), chunk("data", filled(4))});
    for (int i = 4; i < 8; ++i) riff_size_zero[i] = std::byte{0};
    // Twelve bytes: the tag, the size and the form type. The case cut to 10 ends inside the form
    // type.
    const Bytes header = riff({});
    // Each image has one defect and is otherwise as plain as possible, so a refusal points to that
    // defect. The rates 999 and 384001 lie just outside the accepted range, and the 1 Hz case has
    // plenty of data so that only its rate can be the reason.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"shorter than a RIFF header", Bytes(header.begin(), header.begin() + 10)},
        {"no RIFF tag",
         [&] {
             auto b = riff({chunk("fmt ", pcm), chunk("data", filled(4))});
             b[0] = std::byte{'X'};
             return b;
         }()},
        {"no WAVE form", not_wave},
        {"no chunks", riff({})},
        {"no format", riff({chunk("data", filled(4))})},
        {"data before format", riff({chunk("data", filled(4)), chunk("fmt ", pcm)})},
        {"no data", riff({chunk("fmt ", pcm)})},
        {"compressed", riff({chunk("fmt ", fmt_body(2, 1, 8000, 4)), chunk("data", filled(4))})},
        {"float", riff({chunk("fmt ", fmt_body(3, 1, 8000, 32)), chunk("data", filled(4))})},
        {"24 bits", riff({chunk("fmt ", fmt_body(1, 1, 8000, 24)), chunk("data", filled(6))})},
        {"three channels",
         riff({chunk("fmt ", fmt_body(1, 3, 8000, 8)), chunk("data", filled(6))})},
        {"no channels", riff({chunk("fmt ", fmt_body(1, 0, 8000, 8)), chunk("data", filled(6))})},
        {"rate 0", riff({chunk("fmt ", fmt_body(1, 1, 0, 8)), chunk("data", filled(4))})},
        {"rate 1 Hz", riff({chunk("fmt ", fmt_body(1, 1, 1, 8)), chunk("data", filled(64000))})},
        {"rate 999 Hz", riff({chunk("fmt ", fmt_body(1, 1, 999, 8)), chunk("data", filled(4))})},
        {"rate above 384 kHz",
         riff({chunk("fmt ", fmt_body(1, 1, 384001, 8)), chunk("data", filled(4))})},
        {"RIFF size 0", riff_size_zero},
        {"RIFF size 0, nothing after the form type",
         Bytes(riff_size_zero.begin(), riff_size_zero.begin() + 12)},
        {"short format chunk",
         riff({chunk("fmt ", Bytes(pcm.begin(), pcm.begin() + 14)), chunk("data", filled(4))})},
        {"RIFF size beyond the image", riff_too_long},
        {"data chunk beyond the image", data_too_long},
    };
    for (const auto& [name, image] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(parse_wave(image).has_value());
    }
}

TEST(Wave, EveryCutOffImageIsRefused) {
    const Bytes image = riff({chunk("LIST", filled(5)), chunk("fmt ", fmt_body(1, 2, 8000, 16)),
                              chunk("data", filled(64))});
    // The whole image must parse first, or the refusals below would prove nothing about the cuts.
    ASSERT_TRUE(parse_wave(image).has_value());
    // The image has 122 bytes: 12 of RIFF header, 14 of LIST, 24 of format and 72 of data. Lengths
    // 0 to 121 are tried, so cuts fall inside every header and body.
    for (std::size_t n = 0; n < image.size(); ++n) {
        // A buffer of exactly n bytes, so that a read beyond it is caught by the sanitizers.
        const Bytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(parse_wave(cut).has_value()) << n << " bytes";
    }
}

TEST(Wave, WrittenImagesReadBack) {
    for (const WaveFormat f : {WaveFormat{1, 8000, 8}, WaveFormat{2, 48000, 16}}) {
        // No samples, an even number, and an odd one that needs a pad byte and ends in a part
        // frame for the stereo format.
        for (std::size_t n : {0u, 4u, 7u}) {
            SCOPED_TRACE(testing::Message() << f.channels << " channels, " << n << " bytes");
            Bytes samples;
            // The values differ from each other, so samples that were moved or swapped are
            // noticed.
            for (std::size_t i = 0; i < n; ++i) samples.push_back(std::byte(i * 37));
            const Bytes image = write_wave(f, samples);
            // The 44 bytes are 12 of RIFF header, 24 of format chunk and 8 of data header. Seven
            // sample bytes give 44 + 7 + 1 = 52.
            EXPECT_EQ(image.size(), 44 + n + n % 2);
            const auto wave = parse_wave(image);
            ASSERT_TRUE(wave.has_value());
            EXPECT_EQ(wave->format, f);
            // Only whole frames come back: of 7 bytes, all 7 in 8-bit mono but 4 in 16-bit stereo.
            const std::size_t whole = n - n % std::size_t(f.block_align());
            EXPECT_EQ(Bytes(wave->samples.begin(), wave->samples.end()),
                      Bytes(samples.begin(), samples.begin() + std::ptrdiff_t(whole)));
        }
    }
}

TEST(Wave, DurationFollowsFramesAndRate) {
    // 48000 bytes, 4 to a frame, are 12000 frames, one and a half seconds at 8000 Hz.
    const Bytes image = write_wave({2, 8000, 16}, filled(4 * 8000 * 3 / 2));
    const auto wave = parse_wave(image);
    ASSERT_TRUE(wave.has_value());
    EXPECT_EQ(wave->frames(), 12000u);
    EXPECT_DOUBLE_EQ(wave->duration_ms(), 1500.0);
}

} // namespace
} // namespace platform::sound::test
