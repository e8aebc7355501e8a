/*
 * Walks the chunks of a RIFF image to find its PCM format and samples, and builds such images in
 * the other direction. parse_wave checks that a chunk fits before looking into it, lets
 * read_format judge the format, and returns at the first data chunk. The result is a view into the
 * caller's bytes, so the image must outlive the Wave. write_wave appends its fields in the same
 * little-endian order that the readers expect.
 */
#include "platform/sound/wave.h"

#include <cstring>

namespace platform::sound {

namespace {

constexpr std::size_t kChunkHeader = 8;
constexpr int kFormatPcm = 1;
// The rates an output can sensibly play: below them a converter would have to make tens of
// thousands of frames out of each one.
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Neither this nor le16 checks bounds; the caller makes sure that the bytes are there. The bytes
// 40 1F 00 00 read as 0x1F40, which is 8000.
std::uint32_t le32(std::span<const std::byte> b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t le16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint16_t>(std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8);
}

bool tag_is(std::span<const std::byte> b, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

std::optional<WaveFormat> read_format(std::span<const std::byte> chunk) {
    // The last field read is the two bytes at 14, so 16 bytes are enough and longer chunks pass
    // too. The byte rate at 8 and block size at 12 are not read, as WaveFormat works them out
    // itself.
    if (chunk.size() < 16 || le16(chunk, 0) != kFormatPcm) return std::nullopt;
    WaveFormat f;
    f.channels = le16(chunk, 2);
    const std::uint32_t rate = le32(chunk, 4);
    f.bits_per_sample = le16(chunk, 14);
    if (f.channels < 1 || f.channels > 2) return std::nullopt;
    // The rate is tested while still unsigned; as an int, a value of 2^31 or more would not fit.
    if (rate < kMinRate || rate > kMaxRate) return std::nullopt;
    if (f.bits_per_sample != 8 && f.bits_per_sample != 16) return std::nullopt;
    f.sample_rate = static_cast<int>(rate);
    return f;
}

void put32(std::vector<std::byte>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(std::byte((v >> (8 * i)) & 0xFF));
}

void put16(std::vector<std::byte>& out, std::uint32_t v) {
    out.push_back(std::byte(v & 0xFF));
    out.push_back(std::byte((v >> 8) & 0xFF));
}

void put_tag(std::vector<std::byte>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(std::byte(tag[i]));
}

} // namespace

std::optional<Wave> parse_wave(std::span<const std::byte> image) {
    if (image.size() < 12 || !tag_is(image, 0, "RIFF") || !tag_is(image, 8, "WAVE"))
        return std::nullopt;
    // The RIFF size bounds the chunks; an image may carry bytes after it, never fewer.
    const std::uint64_t riff_end = std::uint64_t(le32(image, 4)) + kChunkHeader;
    // The sum is 64 bits wide because a size field near 2^32 would wrap when 8 is added. Below 12,
    // the body would not even hold the WAVE tag.
    if (riff_end < 12 || riff_end > image.size()) return std::nullopt;
    const auto body = image.first(static_cast<std::size_t>(riff_end));

    std::optional<WaveFormat> format;
    std::size_t at = 12;
    // Here at never exceeds the body's size, so the subtraction cannot wrap. Fewer than 8 bytes
    // left over cannot hold a header and end the walk.
    while (body.size() - at >= kChunkHeader) {
        const std::uint64_t size = le32(body, at + 4);
        const std::size_t start = at + kChunkHeader;
        if (size > body.size() - start) return std::nullopt;
        const auto chunk = body.subspan(start, static_cast<std::size_t>(size));
        if (tag_is(body, at, "fmt ")) {
            format = read_format(chunk);
            if (!format) return std::nullopt;
        } else if (tag_is(body, at, "data")) {
            if (!format) return std::nullopt; // the format must come first
            // A trailing partial frame is cut off: 16-bit stereo has 4-byte frames, so a 10-byte
            // chunk yields 8 bytes.
            const std::size_t whole =
                chunk.size() - chunk.size() % static_cast<std::size_t>(format->block_align());
            return Wave{*format, chunk.first(whole)};
        }
        // Chunks are padded to an even size; the pad may be missing after the last one.
        at = start + static_cast<std::size_t>(size);
        // A 5-byte chunk starting at 20 ends at 25, and the next header is at 26.
        if (size % 2 != 0 && at < body.size()) ++at;
    }
    return std::nullopt;
}

std::vector<std::byte> write_wave(const WaveFormat& format, std::span<const std::byte> samples) {
    const auto data_size = static_cast<std::uint32_t>(samples.size());
    const std::uint32_t pad = data_size % 2;
    std::vector<std::byte> out;
    out.reserve(44 + samples.size() + pad);
    put_tag(out, "RIFF");
    // The RIFF size leaves out the first 8 of the 44 header bytes but counts the pad: 3 sample
    // bytes give 36 + 3 + 1 = 40. The data chunk's own size stays 3.
    put32(out, 36 + data_size + pad);
    put_tag(out, "WAVE");
    put_tag(out, "fmt ");
    put32(out, 16);
    put16(out, kFormatPcm);
    put16(out, static_cast<std::uint32_t>(format.channels));
    put32(out, static_cast<std::uint32_t>(format.sample_rate));
    put32(out, static_cast<std::uint32_t>(format.byte_rate()));
    put16(out, static_cast<std::uint32_t>(format.block_align()));
    put16(out, static_cast<std::uint32_t>(format.bits_per_sample));
    put_tag(out, "data");
    put32(out, data_size);
    out.insert(out.end(), samples.begin(), samples.end());
    if (pad) out.push_back(std::byte{0});
    return out;
}

} // namespace platform::sound
