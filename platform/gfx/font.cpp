#include "platform/gfx/font.h"

#include "platform/gfx/font_cache.h"
#include "platform/sys/codepage.h"

#include <algorithm>

namespace platform::gfx {

namespace {

template <typename F>
void each_char(std::string_view utf8, F&& f) {
    for (std::size_t i = 0; i < utf8.size();) f(sys::next_utf8(utf8, i).value_or(U'\uFFFD'));
}

std::uint8_t mix(Pixel from, Pixel to, int shift, unsigned a) {
    const unsigned f = (from >> shift) & 0xFF, t = (to >> shift) & 0xFF;
    return static_cast<std::uint8_t>((t * a + f * (255 - a) + 127) / 255);
}

Pixel blend(Pixel dst, Pixel color, unsigned a) {
    if (a == 255) return color;
    return static_cast<Pixel>(mix(dst, color, 16, a)) << 16 |
           static_cast<Pixel>(mix(dst, color, 8, a)) << 8 | mix(dst, color, 0, a);
}

void draw_glyph(Surface& dst, const Rect& clip, int pen_x, int baseline, const detail::Glyph& g,
                Pixel color) {
    const int gx = pen_x + g.left, gy = baseline - g.top;
    const Rect area = Rect::from_size(gx, gy, g.width, g.height).intersect(clip);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint8_t* cov = g.coverage.data() + static_cast<std::size_t>(y - gy) * g.width;
        Pixel* out = dst.row(y);
        for (int x = area.left; x < area.right; ++x)
            if (const unsigned a = cov[x - gx]) out[x] = blend(out[x], color, a);
    }
}

} // namespace

FontMetrics font_metrics(const Font& font) {
    if (detail::FontFace* face = detail::face_for(font)) return face->metrics();
    return {font.height - font.height / 5, font.height / 5};
}

std::string resolved_family(const Font& font) {
    detail::FontFace* face = detail::face_for(font);
    return face ? face->family() : std::string();
}

int text_width(const Font& font, std::string_view utf8) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) return 0;
    int width = 0;
    each_char(utf8, [&](char32_t c) { width += face->glyph(c).advance; });
    return width;
}

int draw_text(Surface& dst, const Rect& clip, int x, int y, const Font& font, Pixel color,
              std::string_view utf8) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) return 0;
    const Rect c = clip.intersect(dst.bounds());
    const int baseline = y + face->metrics().ascent;
    int pen = x;
    each_char(utf8, [&](char32_t ch) {
        const detail::Glyph& g = face->glyph(ch);
        if (!c.empty() && g.width > 0) draw_glyph(dst, c, pen, baseline, g, color);
        pen += g.advance;
    });
    if (font.underline) draw_underline(dst, c, x, pen, y, font, color);
    return pen - x;
}

void draw_underline(Surface& dst, const Rect& clip, int x0, int x1, int y, const Font& font,
                    Pixel color) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) return;
    const int top = y + face->metrics().ascent + face->underline_offset();
    dst.fill(Rect{x0, top, x1, top + face->underline_thickness()}.intersect(clip), color);
}

} // namespace platform::gfx
