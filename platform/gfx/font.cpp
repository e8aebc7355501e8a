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

// Moves the pen along a line of glyphs: by each one's advance, a pixel closer or further
// where hinting moved the facing edges of two neighbours apart or together, and on where
// their ink would touch until a blank column parts them (touching glyphs read as one at the
// small sizes: "25" as a blob).
class Pen {
  public:
    explicit Pen(int x) : x_(x) {}
    // Where `g` is drawn; the pen then stands behind it.
    int place(const detail::Glyph& g) {
        int at = x_;
        if (started_) {
            const int shift = rsb_delta_ - g.lsb_delta;
            if (shift > 32)
                --at;
            else if (shift < -31)
                ++at;
        }
        if (g.width > 0) {
            if (after_ink_) at = std::max(at, ink_end_ + 1 - g.left);
            ink_end_ = at + g.left + g.width;
        }
        after_ink_ = g.width > 0;
        started_ = true;
        rsb_delta_ = g.rsb_delta;
        x_ = at + g.advance;
        return at;
    }
    int x() const { return x_; }

  private:
    int x_;
    bool started_ = false;
    int rsb_delta_ = 0;      // of the glyph before
    bool after_ink_ = false; // the glyph before has ink
    int ink_end_ = 0;        // one past its last ink column
};

} // namespace

namespace detail {

const Glyph& FontFace::glyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it == glyphs_.end()) {
        it = glyphs_.emplace(c, make(c)).first;
        measured_.erase(c);
    }
    return it->second;
}

const Glyph& FontFace::measure(char32_t c) {
    if (const auto it = glyphs_.find(c); it != glyphs_.end()) return it->second;
    auto it = measured_.find(c);
    if (it == measured_.end()) it = measured_.emplace(c, place(c)).first;
    return it->second;
}

} // namespace detail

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
    Pen pen(0);
    each_char(utf8, [&](char32_t c) { pen.place(face->measure(c)); });
    return pen.x();
}

int draw_text(Surface& dst, const Rect& clip, int x, int y, const Font& font, Pixel color,
              std::string_view utf8) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) return 0;
    const Rect c = clip.intersect(dst.bounds());
    const int baseline = y + face->metrics().ascent;
    Pen pen(x);
    each_char(utf8, [&](char32_t ch) {
        const detail::Glyph& g = face->glyph(ch);
        const int at = pen.place(g);
        if (!c.empty() && g.width > 0) draw_glyph(dst, c, at, baseline, g, color);
    });
    if (font.underline) draw_underline(dst, c, x, pen.x(), y, font, color);
    return pen.x() - x;
}

void draw_underline(Surface& dst, const Rect& clip, int x0, int x1, int y, const Font& font,
                    Pixel color) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) return;
    const int top = y + face->metrics().ascent + face->underline_offset();
    dst.fill(Rect{x0, top, x1, top + face->underline_thickness()}.intersect(clip), color);
}

} // namespace platform::gfx
