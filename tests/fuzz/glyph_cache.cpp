// The glyphs kept between runs as the game reads them from the user's cache directory:
// whatever the file holds, a font's glyphs that come out are whole, and a file that reads is
// written back to one that reads the same.

#include "fuzz_support.h"
#include "platform/gfx/font_glyph_cache.h"

using platform::gfx::detail::GlyphCache;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto contents = GlyphCache::parse({data, size});
    if (!contents) return 0;
    for (const auto& [key, entry] : contents->fonts)
        for (const auto& [c, g] : entry.glyphs.glyphs)
            FUZZ_CHECK(g.coverage.size() == static_cast<std::size_t>(g.width) * g.height);
    const auto again = GlyphCache::parse(GlyphCache::format(*contents));
    FUZZ_CHECK(again && again->drawn_by == contents->drawn_by &&
               again->stamps == contents->stamps && again->fonts.size() == contents->fonts.size());
    return 0;
}
