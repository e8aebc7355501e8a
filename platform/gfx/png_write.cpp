// Writing PNG files, which only the tests' screenshots need, where libpng is not there: not
// offered.

#include "platform/gfx/surface.h"

namespace platform::gfx {

bool write_png(const Surface&, const std::string&) {
    return false;
}

} // namespace platform::gfx
