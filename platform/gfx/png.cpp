// Reading PNG files through the small reader of our own on every host: the program's pictures
// are few and small, and libpng's pages are not worth their place in memory at start.

#include "platform/gfx/png_decode.h"
#include "platform/gfx/surface.h"

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace platform::gfx {

// Through C's streams: the standard library's would bring its locales into every program.
Surface read_png(const std::string& host_path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(host_path.c_str(), "rb"),
                                                       std::fclose);
    if (!in) throw std::runtime_error("PNG " + host_path + ": cannot open");
    std::vector<unsigned char> bytes;
    unsigned char block[64 * 1024];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, in.get())) > 0;)
        bytes.insert(bytes.end(), block, block + n);
    if (std::ferror(in.get())) throw std::runtime_error("PNG " + host_path + ": cannot read");
    return decode_png(bytes);
}

Surface read_png_memory(const unsigned char* data, std::size_t size) {
    return decode_png({data, size});
}

} // namespace platform::gfx
