#pragma once
// One FreeType face at one pixel size. Its glyphs can come from an earlier run (the glyph
// cache): the face file is then opened only for the first glyph they lack.

#include "platform/gfx/font_cache.h"
#include "platform/gfx/glyph_atlas.h"

#include <functional>
#include <string>

struct FT_FaceRec_;

namespace platform::gfx::detail {

class FreeTypeFace final : public FontFace {
  public:
    // Opens the face file; nullptr when it cannot.
    using Opener = std::function<FT_FaceRec_*()>;
    // How the face is drawn: its pixel height, and strokes thickened or slanted where the
    // face file has no bold or italic cut of its own.
    struct Look {
        int height = 13;
        bool embolden = false, slant = false;
    };

    // Takes over the face.
    FreeTypeFace(FT_FaceRec_* face, std::string family, Look look);
    // With the glyphs of an earlier run, and the metrics they were drawn with.
    FreeTypeFace(Opener open, const atlas::AtlasFace& before, Look look);
    ~FreeTypeFace() override;

    // Whether it holds what the glyph cache lacks: a face read afresh, or a glyph FreeType made
    // since it came from the cache.
    bool new_to_cache() const { return new_; }
    // The glyph cache holds all it has now.
    void kept() { new_ = false; }
    // Every glyph as drawn, measured ones drawn now; the metrics with them.
    atlas::AtlasFace drawn();

  private:
    Glyph make(char32_t c) override;
    Glyph place(char32_t c) override;
    // FreeType's face at the look's size, opened on first use; nullptr where it cannot be.
    FT_FaceRec_* face();
    // Loads a glyph hinted, with the look applied; false where FreeType fails.
    bool load(char32_t c, Glyph& g);

    Opener open_;
    Look look_;
    FT_FaceRec_* face_ = nullptr;
    bool opened_ = false;
    bool new_ = true;
};

} // namespace platform::gfx::detail
