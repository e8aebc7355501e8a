/*
 * Stateless helpers that paint straight onto the caller's canvas, plus the mapping from an
 * alignment to text flags. Nothing is kept between calls, so they can be used in any order from a
 * control's paint methods.
 */
#include "platform/ui/control_style.h"

#include "platform/ui/window.h"

namespace platform::ui {

using namespace gfx::colors;

unsigned alignment_flags(Alignment a) {
    switch (a) {
    case Alignment::Left:
        return gfx::text::Left;
    case Alignment::Right:
        return gfx::text::Right;
    case Alignment::Center:
        return gfx::text::Center;
    }
    return gfx::text::Left;
}

void draw_edge(gfx::Canvas& c, const Rect& r, BevelCut cut, int width) {
    if (cut == BevelCut::None || width <= 0) return;
    const bool raised = cut == BevelCut::Raised;
    c.bevel(r, raised ? BtnHighlight : BtnShadow, raised ? BtnShadow : BtnHighlight, width);
}

void draw_sunken_well(gfx::Canvas& c, const Rect& r) {
    c.bevel(r, BtnShadow, BtnHighlight, 1);
    // One pixel further in, so both rings together fill the two pixels that Edit::client_insets
    // reserves for a sunken border.
    c.bevel(r.inflate(-1, -1), Black, BtnFace, 1);
}

void draw_focus_rect(gfx::Canvas& c, const Rect& r) {
    if (r.empty()) return;
    const gfx::Color ink = Black;
    // right and bottom are exclusive, hence the - 1 on the far sides. With left 0 and right 5 the
    // dots fall at x 0, 2 and 4.
    for (int x = r.left; x < r.right; x += 2) {
        c.set_pixel(x, r.top, ink);
        c.set_pixel(x, r.bottom - 1, ink);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        c.set_pixel(r.left, y, ink);
        c.set_pixel(r.right - 1, y, ink);
    }
}

int draw_disabled_text(gfx::Canvas& c, const Rect& r, std::string_view utf8, unsigned flags) {
    // The font colour changes twice below; this puts the caller's canvas state back on return.
    gfx::CanvasState keep(c);
    c.font.color = BtnHighlight;
    c.draw_text(r.offset(1, 1), utf8, flags);
    c.font.color = BtnShadow;
    return c.draw_text(r, utf8, flags);
}

} // namespace platform::ui
