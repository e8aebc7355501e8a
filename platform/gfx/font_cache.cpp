// Faces from the glyph atlas that the build rendered with the native font code: the page and
// the Windows programs have no font files and no font libraries, and draw the same pixels as
// the desktop. The atlas stays as it came; a glyph is decoded when it is first drawn.

#include "platform/gfx/font_cache.h"

#include "platform/gfx/font_atlas_source.h"
#include "platform/gfx/glyph_atlas.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace platform::gfx::detail {

namespace {

class AtlasFontFace final : public FontFace {
  public:
    AtlasFontFace(const atlas::AtlasIndex& atlas, std::size_t face) : atlas_(atlas), face_(face) {
        const atlas::AtlasIndex::Face& f = atlas.faces()[face];
        family_ = f.family;
        metrics_ = f.metrics;
        underline_offset_ = f.underline_offset;
        underline_thickness_ = f.underline_thickness;
    }

  private:
    Glyph make(char32_t c) override { return atlas_.glyph(face_, c); }

    const atlas::AtlasIndex& atlas_;
    std::size_t face_;
};

class AtlasLibrary {
  public:
    AtlasLibrary() {
        AtlasSource source = glyph_atlas_source();
        try {
            atlas_ = atlas::AtlasIndex(std::move(source.bytes));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", source.where.c_str(), e.what());
        }
        faces_.resize(atlas_.faces().size());
    }

    FontFace* face(const Font& font) {
        const atlas::FaceKey key = atlas::key_of(font);
        bool exact = false;
        const int index = atlas::find_face(atlas_.keys(), key, &exact);
        if (index < 0) return nullptr;
        if (!exact && missed_
                          .insert(key.family + " " + std::to_string(key.height) +
                                  (key.bold ? " bold" : "") + (key.italic ? " italic" : ""))
                          .second)
            std::fprintf(stderr, "glyph atlas: no face rendered for %s %d%s%s, the nearest drawn\n",
                         font.family.c_str(), font.height, font.bold ? " bold" : "",
                         font.italic ? " italic" : "");
        std::unique_ptr<FontFace>& face = faces_[static_cast<std::size_t>(index)];
        if (!face) face = std::make_unique<AtlasFontFace>(atlas_, static_cast<std::size_t>(index));
        return face.get();
    }

  private:
    atlas::AtlasIndex atlas_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::set<std::string> missed_; // fonts already reported
};

} // namespace

FontFace* face_for(const Font& font) {
    static AtlasLibrary library;
    return library.face(font);
}

} // namespace platform::gfx::detail

namespace platform::gfx {

// The atlas is the program's own: nothing to keep.
void keep_glyphs() {}

} // namespace platform::gfx
