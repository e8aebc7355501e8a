// The Windows programs' glyph atlas: a resource of the running program.

#include "platform/gfx/font_atlas_source.h"

#include <windows.h>

namespace platform::gfx::detail {

AtlasSource glyph_atlas_source() {
    AtlasSource source{"the program's resource DNK_GLYPHS", {}};
    HRSRC found = ::FindResourceW(nullptr, L"DNK_GLYPHS", RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const std::uint8_t*>(loaded ? ::LockResource(loaded) : nullptr);
    if (data) source.bytes.assign(data, data + ::SizeofResource(nullptr, found));
    return source;
}

} // namespace platform::gfx::detail
