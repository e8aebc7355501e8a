// The Windows programs' glyph atlas: a resource of the running program, compressed in gzip
// form and inflated by our own code.

#include "platform/gfx/font_atlas_source.h"

#include "platform/gfx/inflate.h"

#include <stdexcept>
#include <windows.h>

namespace platform::gfx::detail {
namespace {

constexpr const char* Where = "the program's resource DNK_GLYPHS";
// Far more than any atlas the build renders.
constexpr std::size_t Limit = 64u << 20;

// The deflate data of a gzip stream, behind a zlib header so that inflate_zlib takes it (which
// reads no check value after it).
std::vector<unsigned char> as_zlib(std::span<const unsigned char> gz) {
    if (gz.size() < 18 || gz[0] != 0x1F || gz[1] != 0x8B || gz[2] != 8)
        throw std::runtime_error("not in gzip form");
    const unsigned flags = gz[3];
    std::size_t at = 10;
    if (flags & 0x04) at += 2 + (gz[10] | gz[11] << 8); // extra field
    for (unsigned name_flag : {0x08u, 0x10u}) {         // file name, comment
        if (!(flags & name_flag)) continue;
        while (at < gz.size() && gz[at] != 0) ++at;
        ++at;
    }
    if (flags & 0x02) at += 2; // header check
    if (at >= gz.size()) throw std::runtime_error("gzip header cut off");
    std::vector<unsigned char> z = {0x78, 0x9C};
    z.insert(z.end(), gz.begin() + static_cast<std::ptrdiff_t>(at), gz.end());
    return z;
}

} // namespace

AtlasSource glyph_atlas_source() {
    AtlasSource source{Where, {}};
    HRSRC found = ::FindResourceW(nullptr, L"DNK_GLYPHS", RT_RCDATA);
    HGLOBAL loaded = found ? ::LoadResource(nullptr, found) : nullptr;
    const auto* data = static_cast<const unsigned char*>(loaded ? ::LockResource(loaded) : nullptr);
    if (!data) return source;
    try {
        source.bytes = inflate_zlib(as_zlib({data, ::SizeofResource(nullptr, found)}), Limit);
    } catch (const std::exception&) {
        source.bytes.clear(); // decoded as a damaged atlas, which says so
    }
    return source;
}

} // namespace platform::gfx::detail
