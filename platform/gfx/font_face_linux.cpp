// One FreeType face at one pixel size, with its rendered glyphs.

#include "platform/gfx/font_cache.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gfx::detail {

namespace {

int ceil_pixels(FT_Pos v) {
    return static_cast<int>((v + 63) >> 6);
}

// The coverage of a rendered glyph slot as 0..255 per pixel.
void copy_coverage(const FT_Bitmap& bm, Glyph& g) {
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.coverage.assign(static_cast<std::size_t>(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
        std::uint8_t* dst = g.coverage.data() + static_cast<std::size_t>(y) * g.width;
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < g.width; ++x) dst[x] = (src[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.num_grays == 256) {
            std::memcpy(dst, src, static_cast<std::size_t>(g.width));
        } else if (bm.pixel_mode == FT_PIXEL_MODE_GRAY && bm.num_grays > 1) {
            for (int x = 0; x < g.width; ++x)
                dst[x] = static_cast<std::uint8_t>(src[x] * 255 / (bm.num_grays - 1));
        }
    }
}

} // namespace

FontFace::FontFace(FT_FaceRec_* face, std::string family, int height, bool embolden, bool slant)
    : face_(face), family_(std::move(family)), embolden_(embolden), slant_(slant) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height));
    const FT_Size_Metrics& m = face_->size->metrics;
    metrics_.ascent = ceil_pixels(m.ascender);
    metrics_.descent = ceil_pixels(-m.descender);
    if (metrics_.ascent + metrics_.descent <= 0) {
        metrics_.ascent = height - height / 5;
        metrics_.descent = height / 5;
    }
    if (FT_IS_SCALABLE(face_)) {
        const double pos = -FT_MulFix(face_->underline_position, m.y_scale) / 64.0;
        const double thick = FT_MulFix(face_->underline_thickness, m.y_scale) / 64.0;
        underline_thickness_ = std::max(1, static_cast<int>(std::lround(thick)));
        underline_offset_ = static_cast<int>(std::lround(pos - underline_thickness_ / 2.0));
    }
    // Keep the line inside the descent where it can, and always below the ink.
    underline_offset_ =
        std::clamp(underline_offset_, 0, std::max(0, metrics_.descent - underline_thickness_));
}

FontFace::~FontFace() {
    FT_Done_Face(face_);
}

const Glyph& FontFace::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) it = glyphs_.emplace(c, render(c)).first;
    return it->second;
}

Glyph FontFace::render(char32_t c) const {
    Glyph g;
    if (c < 0x20 || c == 0x7F) return g; // control characters take no room
    const FT_UInt index = FT_Get_Char_Index(face_, c);
    // FreeType's own hinter for black and white keeps the stems of a word even; the faces'
    // instructions give some letters of a bold word one pixel, others two. Pixels, advance and
    // the edges' shifts for the pen come from this one load, so each glyph is drawn in the cell
    // it was hinted for.
    if (FT_Load_Glyph(face_, index,
                      FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP))
        return g;
    FT_GlyphSlot slot = face_->glyph;
    FT_Pos advance = slot->advance.x;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (embolden_) {
            // A face without a bold cut gets its strokes thickened by a 24th of the em.
            const FT_Pos strength =
                FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
            FT_Outline_Embolden(&slot->outline, strength);
            advance += (strength + 63) & ~63;
        }
        if (slant_) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        // Dropout control down to the stubs: a dot or a stem thinner than a pixel keeps one.
        slot->outline.flags &= ~FT_OUTLINE_IGNORE_DROPOUTS;
        slot->outline.flags |= FT_OUTLINE_SMART_DROPOUTS | FT_OUTLINE_INCLUDE_STUBS;
    }
    g.advance = static_cast<int>((advance + 32) >> 6);
    g.lsb_delta = static_cast<int>(slot->lsb_delta);
    g.rsb_delta = static_cast<int>(slot->rsb_delta);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return g;
    copy_coverage(slot->bitmap, g);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    return g;
}

} // namespace platform::gfx::detail
