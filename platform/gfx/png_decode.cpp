/*
 * Decodes a PNG held in memory into a surface of 0xRRGGBB pixels. A first pass over the chunks
 * gathers the header, the palette and the compressed data; only after the end chunk is the data
 * inflated, in one go. Each line is then unfiltered with the help of the line above and turned
 * into pixels, so lines must be handled from top to bottom. Alpha is read past and not kept.
 * Whatever cannot be decoded ends in a std::runtime_error.
 */
#include "platform/gfx/png_decode.h"

#include "platform/gfx/inflate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace platform::gfx {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string("PNG in memory: ") + what);
}

std::uint32_t be32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | p[3];
}

// Picks the neighbour nearest to a + b - c; ties go to a, then b. For 10, 20 and 15 the estimate
// is 15, so c is taken.
int paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

} // namespace

Surface decode_png(std::span<const unsigned char> png) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (png.size() < 8 || !std::equal(signature, signature + 8, png.begin())) fail("not a PNG");
    std::size_t at = 8;
    std::uint32_t width = 0, height = 0;
    // Stays -1 without a header chunk, so that the switch on it below fails before the sizes are
    // used.
    int color_type = -1, depth = 8;
    std::vector<unsigned char> idat;
    std::vector<std::uint32_t> palette;
    bool ended = false;
    while (!ended) {
        // Twelve bytes are the length, type and checksum around a chunk's body. `at` never passes
        // the end, so the subtraction cannot wrap.
        if (png.size() - at < 12) fail("chunk ends early");
        const std::uint32_t len = be32(&png[at]);
        // Compared this way round, a length near the top of 32 bits cannot overflow a sum.
        if (len > png.size() - at - 12) fail("chunk ends early");
        const std::string type(reinterpret_cast<const char*>(&png[at + 4]), 4);
        const unsigned char* body = &png[at + 8];
        if (type == "IHDR") {
            if (len != 13) fail("bad header");
            width = be32(body);
            height = be32(body + 4);
            depth = body[8];
            color_type = body[9];
            const bool small =
                (color_type == 0 || color_type == 3) && (depth == 1 || depth == 2 || depth == 4);
            if ((depth != 8 && !small) || body[10] != 0 || body[11] != 0 || body[12] != 0)
                fail("only 8-bit pictures (fewer bits for grey and palette), not interlaced");
            // The product is taken in 64 bits, as two 32-bit sizes could overflow. The bound of 1
            // << 26 pixels also keeps both sizes within an int for the surface.
            if (width == 0 || height == 0 ||
                static_cast<std::uint64_t>(width) * height > (1u << 26))
                fail("picture size out of range");
        } else if (type == "PLTE") {
            // Takes whole triples only: a body of 7 bytes gives two colours. The bytes 255, 128, 0
            // become 0xFF8000.
            for (std::uint32_t i = 0; i + 2 < len; i += 3)
                palette.push_back(static_cast<std::uint32_t>(body[i]) << 16 |
                                  static_cast<std::uint32_t>(body[i + 1]) << 8 | body[i + 2]);
        } else if (type == "IDAT") {
            // The data chunks are pieces of a single zlib stream, cut anywhere, so they are joined
            // before inflating.
            idat.insert(idat.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        // Moves over the body and the twelve bytes around it; chunks of other types are skipped
        // the same way.
        at += 12 + len;
    }
    int channels = 0;
    switch (color_type) {
    case 0:
        channels = 1;
        break;
    case 2:
        channels = 3;
        break;
    case 3:
        channels = 1;
        break;
    case 4:
        channels = 2;
        break;
    case 6:
        channels = 4;
        break;
    default:
        fail("unknown colour type");
    }
    // Bytes in a line, rounded up, as each line starts on a new byte: 10 pixels of one bit take 2.
    const std::size_t stride = (static_cast<std::size_t>(width) * channels * depth + 7) / 8;
    // Filters look back a whole pixel, or a byte where pixels are smaller.
    const std::size_t bpp =
        std::max<std::size_t>(1, static_cast<std::size_t>(channels) * depth / 8);
    std::vector<std::uint8_t> raw;
    try {
        // Each line has one byte more than its pixels, for its filter. The exact size is the
        // limit, so inflating stops once there is too much.
        raw = inflate_zlib(idat, (stride + 1) * height);
    } catch (const std::runtime_error& e) {
        // Throws again through fail so that the message gets this reader's prefix.
        fail(e.what());
    }
    // Past this check the line pointers below stay within `raw`.
    if (raw.size() != (stride + 1) * height) fail("picture data too short");
    Surface surface(static_cast<int>(width), static_cast<int>(height));
    // The line above the first counts as all zeros.
    std::vector<std::uint8_t> prev(stride, 0), cur(stride);
    const unsigned top = (1u << depth) - 1;
    for (std::uint32_t y = 0; y < height; ++y) {
        const std::uint8_t* line = &raw[y * (stride + 1)];
        const unsigned filter = line[0];
        // `a` is the byte one pixel to the left, `b` the one above and `c` the one above to the
        // left. `a` comes from `cur`, already restored, so bytes must go from left to right.
        for (std::size_t i = 0; i < stride; ++i) {
            const int a = i >= bpp ? cur[i - bpp] : 0;
            const int b = prev[i];
            const int c = i >= bpp ? prev[i - bpp] : 0;
            int p = 0;
            switch (filter) {
            case 0:
                p = 0;
                break;
            case 1:
                p = a;
                break;
            case 2:
                p = b;
                break;
            case 3:
                p = (a + b) / 2;
                break;
            case 4:
                p = paeth(a, b, c);
                break;
            default:
                fail("unknown filter");
            }
            // The sum wraps at 256, as the filters expect: 200 + 100 gives 44.
            cur[i] = static_cast<std::uint8_t>(line[1 + i] + p);
        }
        Pixel* out = surface.row(static_cast<int>(y));
        for (std::uint32_t x = 0; x < width; ++x) {
            if (depth < 8) {
                // The leftmost pixel sits in the highest bits. With depth 2, pixel 5 starts at bit
                // 10, so byte 1 is shifted right by 8 - 2 - 2 = 4. Depths 1, 2 and 4 divide 8, so
                // no pixel spans two bytes.
                const std::size_t bit = static_cast<std::size_t>(x) * depth;
                const unsigned v = (cur[bit / 8] >> (8 - depth - bit % 8)) & top;
                if (color_type == 3) {
                    if (v >= palette.size()) fail("colour outside the palette");
                    out[x] = palette[v];
                } else {
                    // Spreads the grey over the full range: with depth 2 the values 0 to 3 give 0,
                    // 85, 170 and 255.
                    const Pixel g = v * 255 / top;
                    out[x] = g << 16 | g << 8 | g;
                }
                continue;
            }
            const std::uint8_t* px = &cur[x * static_cast<std::uint32_t>(channels)];
            if (color_type == 3) {
                // Also catches a palette picture that has no palette, as its size is then 0.
                if (px[0] >= palette.size()) fail("colour outside the palette");
                out[x] = palette[px[0]];
            } else if (channels <= 2) {
                out[x] = static_cast<Pixel>(px[0]) << 16 | static_cast<Pixel>(px[0]) << 8 | px[0];
            } else {
                out[x] = static_cast<Pixel>(px[0]) << 16 | static_cast<Pixel>(px[1]) << 8 | px[2];
            }
        }
        // The finished line becomes the one above; the old buffer is fully overwritten by the next
        // line.
        std::swap(prev, cur);
    }
    return surface;
}

} // namespace platform::gfx
