#pragma once
// Faces and rendered glyphs, cached per family, size, weight and slant for the whole program.
// Drawing runs on the user-interface thread only, so the cache takes no locks.

#include "platform/gfx/font.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace platform::gfx::detail {

struct Glyph {
    int width = 0, height = 0;          // of the coverage bitmap
    int left = 0, top = 0;              // the bitmap's offset from the pen, top counted upwards
    int advance = 0;                    // pixels
    std::vector<std::uint8_t> coverage; // width * height, 0 to 255
    int lsb_delta = 0, rsb_delta = 0;   // how far hinting moved each edge, in 1/64 pixel
};

class FontFace {
  public:
    // Takes over the FreeType face.
    FontFace(FT_FaceRec_* face, std::string family, int height, bool embolden, bool slant);
    // A face rendered beforehand (a glyph atlas); a character it lacks draws as `missing`.
    FontFace(std::string family, FontMetrics metrics, int underline_offset, int underline_thickness,
             std::unordered_map<char32_t, Glyph> glyphs, Glyph missing);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t c);
    const std::string& family() const { return family_; }
    const FontMetrics& metrics() const { return metrics_; }
    int underline_offset() const { return underline_offset_; } // rows below the baseline
    int underline_thickness() const { return underline_thickness_; }

  private:
    Glyph render(char32_t c) const;

    FT_FaceRec_* face_;
    std::string family_;
    bool embolden_, slant_;
    FontMetrics metrics_;
    int underline_offset_ = 1, underline_thickness_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph missing_;
};

// The face for a font; nullptr when no face at all can be loaded.
FontFace* face_for(const Font& font);

} // namespace platform::gfx::detail
