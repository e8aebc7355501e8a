#pragma once
// The glyphs drawn in earlier runs, kept beside fontconfig's answers: a start that finds the
// glyphs of its texts there reads no face file and renders nothing. A font's glyphs are taken
// only while it is drawn from the same face as then, by the same drawing code, and neither
// that face's file nor FreeType has changed since (the cache notes their modification times,
// and is thrown away when any differs). The cache file is outside input: taken only when it is
// a plain file of a sensible size, and read as bytes that may say anything.
//
// The file: "glyphs 1", a line; the text of a match cache whose environment names the drawing
// code, with the stamps and the face each font is drawn from; an empty line; a glyph atlas with
// the fonts' glyphs, in the order of their keys.

#include "platform/gfx/font_match_cache.h"
#include "platform/gfx/glyph_atlas.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::gfx::detail {

class GlyphCache {
  public:
    // A cache file larger than this is not one of ours.
    static constexpr std::size_t MaxFileBytes = 8 << 20;

    // A font's face and the glyphs drawn with it.
    struct Entry {
        Match face;
        atlas::AtlasFace glyphs;
    };
    // What a cache file says: what drew its glyphs, the files they depend on, and each font's
    // entry by its key in the match cache.
    struct Contents {
        std::string drawn_by;
        std::vector<MatchCache::Stamp> stamps;
        std::map<std::string, Entry> fonts;
    };
    static std::optional<Contents> parse(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> format(const Contents& contents);

    // The cache in `path` ("" keeps nothing between runs) of the glyphs that the drawing code
    // `drawn_by` draws with the `renderer` files (FreeType's library); read at once, kept only
    // while none of the files it depends on has changed.
    GlyphCache(std::string path, std::string drawn_by, std::vector<std::string> renderer);

    // The glyphs of an earlier run for a font drawn from `face`; nullptr when there are none.
    const atlas::AtlasFace* find(const std::string& key, const Match& face) const;
    // Keeps a font's glyphs for the next run.
    void keep(const std::string& key, const Match& face, atlas::AtlasFace glyphs);
    // Writes what is kept, with the stamps of the files it depends on now.
    void save() const;

    // Beside the match cache: its folder / glyphs; "" where it keeps none.
    static std::string default_path();

  private:
    void read();

    std::string path_;
    std::string drawn_by_;
    std::vector<std::string> renderer_;
    std::map<std::string, Entry> fonts_;
};

} // namespace platform::gfx::detail
