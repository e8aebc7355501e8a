/*
 * Draws etched lines and boxes from two colours, one pixel each. The style decides which of shadow
 * and highlight comes first, the shape decides where the pair goes, and both setters invalidate so
 * that paint() runs again with the new choice.
 */
#include "platform/ui/bevel.h"

namespace platform::ui {

using namespace gfx::colors;

Bevel::Bevel() : Window(Kind::Graphic) {}

void Bevel::set_shape(BevelShape s) {
    shape_ = s;
    invalidate();
}

void Bevel::set_style(BevelStyle s) {
    style_ = s;
    invalidate();
}

void Bevel::paint(gfx::Canvas& c) {
    // A lowered bevel has its shadow first (top, left), a raised one its highlight.
    const bool lowered = style_ == BevelStyle::Lowered;
    const gfx::Color first = lowered ? BtnShadow : BtnHighlight;
    const gfx::Color second = lowered ? BtnHighlight : BtnShadow;
    const int w = width(), h = height();
    auto hline = [&](int y, gfx::Color col) {
        c.brush = {col, gfx::BrushStyle::Solid};
        // Right and bottom edges are exclusive, so y to y + 1 is one row.
        c.fill_rect({0, y, w, y + 1});
    };
    auto vline = [&](int x, gfx::Color col) {
        c.brush = {col, gfx::BrushStyle::Solid};
        c.fill_rect({x, 0, x + 1, h});
    };
    switch (shape_) {
    case BevelShape::Box:
        c.bevel(client_rect(), first, second, 1);
        break;
    case BevelShape::Frame:
        // Two offset outlines make the etched groove (lowered) or ridge (raised).
        c.brush = {first, gfx::BrushStyle::Solid};
        // With w = 10 and h = 6 the second outline crosses this one at (8,1) and (1,4). The two
        // fills below redraw column 8 and row 4 in the first colour, so the groove stays unbroken
        // there.
        c.frame_rect({0, 0, w - 1, h - 1});
        c.brush = {second, gfx::BrushStyle::Solid};
        c.frame_rect({1, 1, w, h});
        c.brush = {first, gfx::BrushStyle::Solid};
        c.fill_rect({w - 2, 1, w - 1, h - 1});
        c.fill_rect({1, h - 2, w - 1, h - 1});
        break;
    case BevelShape::TopLine:
        hline(0, first);
        hline(1, second);
        break;
    case BevelShape::BottomLine:
        // The pair ends at the control's edge: h = 20 gives rows 18 and 19.
        hline(h - 2, first);
        hline(h - 1, second);
        break;
    case BevelShape::LeftLine:
        vline(0, first);
        vline(1, second);
        break;
    case BevelShape::RightLine:
        vline(w - 2, first);
        vline(w - 1, second);
        break;
    }
    Window::paint(c);
}

} // namespace platform::ui
