// The page's glyph atlas: a file that the page's loader puts in place.

#include "platform/gfx/font_atlas_source.h"

#include <fstream>
#include <iterator>

namespace platform::gfx::detail {

AtlasSource glyph_atlas_source() {
    std::ifstream in(DNK_WEB_ATLAS, std::ios::binary);
    return {DNK_WEB_ATLAS, {std::istreambuf_iterator<char>(in), {}}};
}

} // namespace platform::gfx::detail
