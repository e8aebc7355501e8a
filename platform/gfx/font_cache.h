#pragma once
// Faces and their glyphs, cached per family, size, weight and slant for the whole program.
// Drawing runs on the user-interface thread only, so the cache takes no locks.

#include "platform/gfx/font.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::gfx::detail {

struct Glyph {
    int width = 0, height = 0;          // of the coverage bitmap
    int left = 0, top = 0;              // the bitmap's offset from the pen, top counted upwards
    int advance = 0;                    // pixels
    std::vector<std::uint8_t> coverage; // width * height, 0 to 255
    int lsb_delta = 0, rsb_delta = 0;   // how far hinting moved each edge, in 1/64 pixel
};

// A face at one size. Where its glyphs come from (a face file through FreeType, an atlas
// rendered beforehand) is its host's: each is made when it is first asked for, and kept.
class FontFace {
  public:
    virtual ~FontFace() = default;
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const Glyph& glyph(char32_t c);
    // A glyph's place on a line (everything but its pixels), for measuring: where its host can
    // tell it without drawing the glyph, the pixels are left for the first drawing.
    const Glyph& measure(char32_t c);
    const std::string& family() const { return family_; }
    const FontMetrics& metrics() const { return metrics_; }
    int underline_offset() const { return underline_offset_; } // rows below the baseline
    int underline_thickness() const { return underline_thickness_; }

  protected:
    FontFace() = default;
    // The glyph of a character asked for the first time.
    virtual Glyph make(char32_t c) = 0;
    // Its place alone; by default the whole glyph.
    virtual Glyph place(char32_t c) { return make(c); }

    std::string family_;
    FontMetrics metrics_;
    int underline_offset_ = 1, underline_thickness_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<char32_t, Glyph> measured_; // places of glyphs not drawn yet
};

// The face for a font; nullptr when no face at all can be loaded.
FontFace* face_for(const Font& font);

} // namespace platform::gfx::detail
