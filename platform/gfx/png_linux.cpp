// PNG files through libpng's simplified interface, which reports errors without longjmp.

#include "platform/gfx/surface.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>
#include <stdexcept>

namespace platform::gfx {

namespace {

// Releases what libpng attached to a png_image but not the struct itself, which is a local
// variable of the reading function; a plain delete would be wrong here.
struct ImageFree {
    void operator()(png_image* image) const { png_image_free(image); }
};
using ImageGuard = std::unique_ptr<png_image, ImageFree>;

Surface finish_read(png_image& image, const std::string& what) {
    // From here libpng's state is released on every way out. An error text taken from
    // image.message is copied into the exception before the guard runs.
    ImageGuard guard(&image);
    // Larger pictures than any screen are refused rather than allocated.
    if (static_cast<std::uint64_t>(image.width) * image.height > (1u << 26))
        throw std::runtime_error("PNG " + what + ": picture too large");
    // PNG_IMAGE_SIZE computes from the format, so this comes first. At 4 bytes a pixel the limit
    // of 2^26 pixels, which 8192 by 8192 just meets, keeps the buffer within 256 MiB.
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> rgba(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        throw std::runtime_error("PNG " + what + ": " + image.message);
    Surface surface(static_cast<int>(image.width), static_cast<int>(image.height));
    // Bytes 0x12, 0x34, 0x56 become the pixel 0x123456; p steps over the fourth byte, the alpha.
    const png_byte* p = rgba.data();
    for (int y = 0; y < surface.height(); ++y) {
        Pixel* out = surface.row(y);
        for (int x = 0; x < surface.width(); ++x, p += 4)
            out[x] = static_cast<Pixel>(p[0]) << 16 | static_cast<Pixel>(p[1]) << 8 | p[2];
    }
    return surface;
}

png_image new_image() {
    png_image image;
    // libpng expects a zeroed struct with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

} // namespace

bool write_png(const Surface& surface, const std::string& host_path) {
    if (surface.width() == 0 || surface.height() == 0) return false;
    std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    png_byte* p = rgb.data();
    // pixels() yields rows without the gaps a view's stride may leave, as the row stride of 0
    // passed below means tightly packed rows.
    for (Pixel px : surface.pixels()) {
        *p++ = static_cast<png_byte>(px >> 16);
        *p++ = static_cast<png_byte>(px >> 8);
        *p++ = static_cast<png_byte>(px);
    }
    png_image image = new_image();
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, host_path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    // The header promises no file after a failure.
    if (!ok) std::remove(host_path.c_str());
    return ok;
}

Surface read_png(const std::string& host_path) {
    png_image image = new_image();
    if (!png_image_begin_read_from_file(&image, host_path.c_str())) {
        ImageGuard guard(&image);
        throw std::runtime_error("PNG " + host_path + ": " + image.message);
    }
    return finish_read(image, host_path);
}

Surface read_png_memory(const unsigned char* data, std::size_t size) {
    png_image image = new_image();
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        ImageGuard guard(&image);
        throw std::runtime_error(std::string("PNG in memory: ") + image.message);
    }
    return finish_read(image, "in memory");
}

} // namespace platform::gfx
