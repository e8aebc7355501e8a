// PNG files where libpng is not there: reading through the small reader of our own; writing,
// which only the tests' screenshots need, is not offered.

#include "platform/gfx/png_decode.h"
#include "platform/gfx/surface.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace platform::gfx {

bool write_png(const Surface&, const std::string&) {
    return false;
}

Surface read_png(const std::string& host_path) {
    std::ifstream in(host_path, std::ios::binary);
    if (!in) throw std::runtime_error("PNG " + host_path + ": cannot open");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    return decode_png(bytes);
}

Surface read_png_memory(const unsigned char* data, std::size_t size) {
    return decode_png({data, size});
}

} // namespace platform::gfx
