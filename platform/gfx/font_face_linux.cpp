#include "platform/gfx/font_face_linux.h"

#include "platform/gfx/font_libraries_linux.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::gfx::detail {

namespace {

// A face was read through FreeType: its calls are there.
const FreeTypeCalls& ft() {
    return *freetype();
}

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

FreeTypeFace::FreeTypeFace(FT_FaceRec_* face, std::string family, Look look)
    : look_(look), face_(face), opened_(true) {
    family_ = std::move(family);
    ft().FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(look_.height));
    const FT_Size_Metrics& m = face_->size->metrics;
    metrics_.ascent = ceil_pixels(m.ascender);
    metrics_.descent = ceil_pixels(-m.descender);
    if (metrics_.ascent + metrics_.descent <= 0) {
        metrics_.ascent = look_.height - look_.height / 5;
        metrics_.descent = look_.height / 5;
    }
    if (FT_IS_SCALABLE(face_)) {
        const double pos = -ft().FT_MulFix(face_->underline_position, m.y_scale) / 64.0;
        const double thick = ft().FT_MulFix(face_->underline_thickness, m.y_scale) / 64.0;
        underline_thickness_ = std::max(1, static_cast<int>(std::lround(thick)));
        underline_offset_ = static_cast<int>(std::lround(pos - underline_thickness_ / 2.0));
    }
    // Keep the line inside the descent where it can, and always below the ink.
    underline_offset_ =
        std::clamp(underline_offset_, 0, std::max(0, metrics_.descent - underline_thickness_));
}

FreeTypeFace::FreeTypeFace(Opener open, const atlas::AtlasFace& before, Look look)
    : open_(std::move(open)), look_(look), new_(false) {
    family_ = before.family;
    metrics_ = before.metrics;
    underline_offset_ = before.underline_offset;
    underline_thickness_ = before.underline_thickness;
    for (const auto& [c, g] : before.glyphs) glyphs_.emplace(c, g);
}

FreeTypeFace::~FreeTypeFace() {
    if (face_) ft().FT_Done_Face(face_);
}

FT_FaceRec_* FreeTypeFace::face() {
    if (!opened_) {
        opened_ = true;
        face_ = open_ ? open_() : nullptr;
        if (face_) ft().FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(look_.height));
    }
    return face_;
}

bool FreeTypeFace::load(char32_t c, Glyph& g) {
    if (c < 0x20 || c == 0x7F) return false; // control characters take no room
    FT_Face f = face();
    if (!f) return false;
    new_ = true;
    const FT_UInt index = ft().FT_Get_Char_Index(f, c);
    // FreeType's own hinter for black and white keeps the stems of a word even; the faces'
    // instructions give some letters of a bold word one pixel, others two. Pixels, advance and
    // the edges' shifts for the pen come from this one load, so each glyph is drawn in the cell
    // it was hinted for.
    if (ft().FT_Load_Glyph(f, index,
                           FT_LOAD_TARGET_MONO | FT_LOAD_FORCE_AUTOHINT | FT_LOAD_NO_BITMAP))
        return false;
    FT_GlyphSlot slot = f->glyph;
    FT_Pos advance = slot->advance.x;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (look_.embolden) {
            // A face without a bold cut gets its strokes thickened by a 24th of the em.
            const FT_Pos strength = ft().FT_MulFix(f->units_per_EM, f->size->metrics.y_scale) / 24;
            ft().FT_Outline_Embolden(&slot->outline, strength);
            advance += (strength + 63) & ~63;
        }
        if (look_.slant) {
            FT_Matrix shear{0x10000, 0x0366A, 0, 0x10000}; // about 12 degrees
            ft().FT_Outline_Transform(&slot->outline, &shear);
        }
        // Dropout control down to the stubs: a dot or a stem thinner than a pixel keeps one.
        slot->outline.flags &= ~FT_OUTLINE_IGNORE_DROPOUTS;
        slot->outline.flags |= FT_OUTLINE_SMART_DROPOUTS | FT_OUTLINE_INCLUDE_STUBS;
    }
    g.advance = static_cast<int>((advance + 32) >> 6);
    g.lsb_delta = static_cast<int>(slot->lsb_delta);
    g.rsb_delta = static_cast<int>(slot->rsb_delta);
    return true;
}

Glyph FreeTypeFace::make(char32_t c) {
    Glyph g;
    if (!load(c, g)) return g;
    FT_GlyphSlot slot = face_->glyph;
    if (ft().FT_Render_Glyph(slot, FT_RENDER_MODE_MONO)) return g;
    copy_coverage(slot->bitmap, g);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    return g;
}

Glyph FreeTypeFace::place(char32_t c) {
    // Loading an outline sets the size and place of the bitmap that rendering it will make; a
    // thickened or slanted outline is only known once rendered.
    if (look_.embolden || look_.slant) return make(c);
    Glyph g;
    if (!load(c, g)) return g;
    const FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return make(c);
    g.width = static_cast<int>(slot->bitmap.width);
    g.height = static_cast<int>(slot->bitmap.rows);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    return g;
}

atlas::AtlasFace FreeTypeFace::drawn() {
    std::vector<char32_t> measured;
    for (const auto& [c, g] : measured_) measured.push_back(c);
    for (char32_t c : measured) glyph(c);
    atlas::AtlasFace out{family_, metrics_, underline_offset_, underline_thickness_, {}, {}};
    for (const auto& [c, g] : glyphs_) out.glyphs.emplace_back(c, g);
    return out;
}

} // namespace platform::gfx::detail
