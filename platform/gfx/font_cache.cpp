// Faces from the glyph atlas that the build rendered with the native font code: the page and
// the Windows programs have no font files and no font libraries, and draw the same pixels as
// the desktop.

#include "platform/gfx/font_cache.h"

#include "platform/gfx/font_atlas_source.h"
#include "platform/gfx/glyph_atlas.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform::gfx::detail {

namespace {

class AtlasLibrary {
  public:
    AtlasLibrary() {
        const AtlasSource source = glyph_atlas_source();
        try {
            atlas_ = atlas::decode(source.bytes);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", source.where.c_str(), e.what());
        }
        faces_.resize(atlas_.faces.size());
    }

    FontFace* face(const Font& font) {
        const atlas::FaceKey key = atlas::key_of(font);
        bool exact = false;
        const int index = atlas::find_face(atlas_, key, &exact);
        if (index < 0) return nullptr;
        if (!exact && missed_
                          .insert(key.family + " " + std::to_string(key.height) +
                                  (key.bold ? " bold" : "") + (key.italic ? " italic" : ""))
                          .second)
            std::fprintf(stderr, "glyph atlas: no face rendered for %s %d%s%s, the nearest drawn\n",
                         font.family.c_str(), font.height, font.bold ? " bold" : "",
                         font.italic ? " italic" : "");
        std::unique_ptr<FontFace>& face = faces_[static_cast<std::size_t>(index)];
        if (!face) {
            atlas::AtlasFace& f = atlas_.faces[static_cast<std::size_t>(index)];
            std::unordered_map<char32_t, Glyph> glyphs;
            for (auto& [c, g] : f.glyphs) glyphs.emplace(c, std::move(g));
            f.glyphs.clear();
            face = std::make_unique<FontFace>(f.family, f.metrics, f.underline_offset,
                                              f.underline_thickness, std::move(glyphs),
                                              std::move(f.missing));
        }
        return face.get();
    }

  private:
    atlas::Atlas atlas_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::set<std::string> missed_; // fonts already reported
};

} // namespace

FontFace::FontFace(std::string family, FontMetrics metrics, int underline_offset,
                   int underline_thickness, std::unordered_map<char32_t, Glyph> glyphs,
                   Glyph missing)
    : face_(nullptr), family_(std::move(family)), embolden_(false), slant_(false),
      metrics_(metrics), underline_offset_(underline_offset),
      underline_thickness_(underline_thickness), glyphs_(std::move(glyphs)),
      missing_(std::move(missing)) {}

FontFace::~FontFace() = default;

const Glyph& FontFace::glyph(char32_t c) {
    const auto it = glyphs_.find(c);
    return it == glyphs_.end() ? missing_ : it->second;
}

FontFace* face_for(const Font& font) {
    static AtlasLibrary library;
    return library.face(font);
}

} // namespace platform::gfx::detail
