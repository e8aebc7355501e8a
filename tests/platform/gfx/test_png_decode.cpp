// The small PNG reader of our own against libpng, on pictures libpng wrote in every format the
// reader takes, and on damaged input.

#include "platform/gfx/inflate.h"
#include "platform/gfx/png_decode.h"
#include "platform/gfx/surface.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <png.h>
#include <stdexcept>
#include <zlib.h>

namespace platform::gfx {
namespace {

// Gradients with noise, so the encoder uses every filter and dynamic codes.
std::vector<png_byte> picture(int width, int height, int channels) {
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<png_byte> px(static_cast<std::size_t>(width) * height * channels);
    // A fixed seed gives the same picture on every run, so a failure can be repeated. Unsigned
    // arithmetic wraps, which the generator relies on.
    unsigned noise = 12345;
    for (std::size_t i = 0; i < px.size(); ++i) {
        noise = noise * 1103515245u + 12345u;
        // For a width of 37 and three channels, i = 112 is pixel 37, which is x = 0 and y = 1.
        const std::size_t pixel = i / static_cast<std::size_t>(channels);
        const int x = static_cast<int>(pixel % static_cast<std::size_t>(width));
        const int y = static_cast<int>(pixel / static_cast<std::size_t>(width));
        // Every fourth row takes eight bits of noise, the others only the lowest two. At x = 0, y
        // = 1 and i % 3 = 1 the gradient is 3 + 50 = 53, and the noise moves it within 52 to 55.
        // The cast keeps the low byte of larger sums.
        px[i] = static_cast<png_byte>((x * 7 + y * 3 + static_cast<int>(i % 3) * 50) ^
                                      ((noise >> 16) & (y % 4 == 0 ? 0xFF : 0x03)));
    }
    return px;
}

std::vector<unsigned char> encode(png_uint_32 format, int width, int height) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = format;
    const bool palette = format & PNG_FORMAT_FLAG_COLORMAP;
    const int channels = palette ? 1 : static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(format));
    std::vector<png_byte> px = picture(width, height, channels);
    // A palette picture: 16 colours, the pixels their indexes.
    std::vector<png_byte> colormap;
    if (palette) {
        image.colormap_entries = 16;
        // Cuts the samples to 0 to 15, so each is a valid index into the 16 colours.
        for (png_byte& b : px) b &= 0x0F;
        // The formulas stay within a byte up to the last entry, where i = 15 gives 240, 120 and
        // 225.
        for (int i = 0; i < 16; ++i)
            colormap.insert(colormap.end(),
                            {static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                             static_cast<png_byte>(i * i)});
    }
    const void* map = palette ? colormap.data() : nullptr;
    png_alloc_size_t size = 0;
    // Without a buffer libpng only reports the size needed; the second call writes. Both must get
    // the same picture and colour map, or the size would not fit.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, px.data(), 0, map))
        throw std::runtime_error(image.message);
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, px.data(), 0, map))
        throw std::runtime_error(image.message);
    // The second call takes size as the room available and leaves it as the number of bytes
    // written.
    out.resize(size);
    png_image_free(&image);
    return out;
}

// What libpng reads, alpha ignored.
std::vector<Pixel> libpng_read(const std::vector<unsigned char>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Must be set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer from it. Each picture then comes out as four bytes
    // a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    std::vector<Pixel> out;
    // Packs red, green and blue into one number and skips the fourth byte: 16, 32, 48 becomes
    // 0x102030.
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        out.push_back(static_cast<Pixel>(rgba[i]) << 16 | static_cast<Pixel>(rgba[i + 1]) << 8 |
                      rgba[i + 2]);
    png_image_free(&image);
    return out;
}

TEST(GfxPngDecode, ReadsWhatLibpngReadsInEveryFormat) {
    struct Case {
        const char* name;
        png_uint_32 format;
    };
    const Case cases[] = {
        {"grey", PNG_FORMAT_GRAY}, {"grey and alpha", PNG_FORMAT_GA},    {"rgb", PNG_FORMAT_RGB},
        {"rgba", PNG_FORMAT_RGBA}, {"palette", PNG_FORMAT_RGB_COLORMAP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Width and height differ and are odd, so swapped sides or a wrong row length show up.
        const std::vector<unsigned char> png = encode(c.format, 37, 23);
        const Surface ours = decode_png(png);
        EXPECT_EQ(ours.width(), 37);
        EXPECT_EQ(ours.height(), 23);
        EXPECT_EQ(ours.pixels(), libpng_read(png));
    }
}

TEST(GfxPngDecode, ReadsTheShippedPictures) {
    std::ifstream in(DNK_ICON_PNG, std::ios::binary);
    // Stream buffer iterators take the bytes as they are, without skipping white space. A file
    // that cannot be opened gives an empty vector, which the next line catches.
    const std::vector<unsigned char> png{std::istreambuf_iterator<char>(in), {}};
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(decode_png(png).pixels(), libpng_read(png));
}

TEST(GfxPngDecode, InflatesStoredFixedAndDynamicBlocks) {
    std::vector<std::uint8_t> repetitive(5000);
    for (std::size_t i = 0; i < repetitive.size(); ++i)
        repetitive[i] = static_cast<std::uint8_t>("Farben"[i % 6]);
    const std::vector<unsigned char> png = encode(PNG_FORMAT_RGB, 40, 40);
    const std::vector<std::uint8_t> inputs[] = {
        {}, {'a', 'b', 'c'}, repetitive, std::vector<std::uint8_t>(png.begin(), png.end())};
    // Level 0 makes zlib store the data uncompressed. At the other levels it picks the block type
    // by size, so the short input favours the fixed codes and the long ones dynamic codes.
    for (int level : {0, 1, 9}) {
        for (const auto& data : inputs) {
            SCOPED_TRACE(testing::Message()
                         << "level " << level << ", " << data.size() << " bytes");
            // An upper bound for the buffer; compress2 replaces it with the real length, to which
            // the buffer is then cut.
            uLongf size = compressBound(static_cast<uLong>(data.size()));
            std::vector<unsigned char> z(size);
            ASSERT_EQ(
                compress2(z.data(), &size, data.data(), static_cast<uLong>(data.size()), level),
                Z_OK);
            z.resize(size);
            // The limit is exactly the length of the data, so output that just reaches it must be
            // accepted, even 0 bytes with a limit of 0.
            EXPECT_EQ(inflate_zlib(z, data.size()), data);
        }
    }
}

TEST(GfxPngDecode, DamagedInputIsRefused) {
    const std::vector<unsigned char> png = encode(PNG_FORMAT_RGB, 9, 7);
    // Every prefix lacks the end chunk or more.
    for (std::size_t n = 0; n < png.size(); ++n)
        EXPECT_THROW(decode_png({png.data(), n}), std::runtime_error) << n << " bytes";
    // Damage inside the compressed data never reads outside it.
    for (std::size_t at = 41; at < png.size() - 12; ++at) {
        std::vector<unsigned char> bad = png;
        // The mask is not zero, so the byte always changes. The decoder may refuse the result or
        // return a picture; any other exception fails the test.
        bad[at] ^= 0x5A;
        try {
            decode_png(bad);
        } catch (const std::runtime_error&) {
        }
    }
    // More than the picture can hold is not inflated.
    const std::vector<std::uint8_t> zeros(100000, 0);
    uLongf size = compressBound(static_cast<uLong>(zeros.size()));
    std::vector<unsigned char> z(size);
    ASSERT_EQ(compress2(z.data(), &size, zeros.data(), static_cast<uLong>(zeros.size()), 9), Z_OK);
    z.resize(size);
    // The stream itself is valid and only its 100000 bytes exceed the limit, so the limit alone
    // must cause the refusal.
    EXPECT_THROW(inflate_zlib(z, 1000), std::runtime_error);
}

} // namespace
} // namespace platform::gfx
