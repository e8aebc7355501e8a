// Writing PNG files through libpng's simplified interface, which reports errors without
// longjmp; only the tests' screenshots and the build's tools write any.

#include "platform/gfx/surface.h"

#include <cstdio>
#include <cstring>
#include <png.h>
#include <vector>

namespace platform::gfx {

bool write_png(const Surface& surface, const std::string& host_path) {
    if (surface.width() == 0 || surface.height() == 0) return false;
    std::vector<png_byte> rgb(static_cast<std::size_t>(surface.width()) * surface.height() * 3);
    png_byte* p = rgb.data();
    for (Pixel px : surface.pixels()) {
        *p++ = static_cast<png_byte>(px >> 16);
        *p++ = static_cast<png_byte>(px >> 8);
        *p++ = static_cast<png_byte>(px);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.width());
    image.height = static_cast<png_uint_32>(surface.height());
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, host_path.c_str(), 0, rgb.data(), 0, nullptr);
    png_image_free(&image);
    if (!ok) std::remove(host_path.c_str());
    return ok;
}

} // namespace platform::gfx
