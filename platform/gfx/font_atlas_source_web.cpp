// The page's glyph atlas: a file that the page's loader puts in place, read in one piece.

#include "platform/gfx/font_atlas_source.h"

#include <cstdio>
#include <memory>

namespace platform::gfx::detail {

AtlasSource glyph_atlas_source() {
    AtlasSource source{DNK_WEB_ATLAS, {}};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(DNK_WEB_ATLAS, "rb"),
                                                             std::fclose);
    if (!in || std::fseek(in.get(), 0, SEEK_END) != 0) return source;
    const long size = std::ftell(in.get());
    if (size <= 0 || std::fseek(in.get(), 0, SEEK_SET) != 0) return source;
    source.bytes.resize(static_cast<std::size_t>(size));
    if (std::fread(source.bytes.data(), 1, source.bytes.size(), in.get()) != source.bytes.size())
        source.bytes.clear(); // decoded as a damaged atlas, which says so
    return source;
}

} // namespace platform::gfx::detail
