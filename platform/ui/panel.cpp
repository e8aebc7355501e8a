/*
 * Draws a panel from the outside in: border, outer bevel, gap, inner bevel, caption. The border
 * belongs to the frame and shrinks the client area through client_insets; the rest is painted
 * inside the client area, so those setters only need to invalidate it.
 */
#include "platform/ui/panel.h"

namespace platform::ui {

Panel::Panel() : Window(Kind::Windowed) {}

void Panel::set_border_style(BorderStyle s) {
    if (s == border_style_) return;
    border_style_ = s;
    invalidate_frame();
    invalidate();
    // The border changes the insets and with them the client size, though the outer size stays the
    // same.
    resized();
}

void Panel::set_bevel_outer(BevelCut b) {
    bevel_outer_ = b;
    invalidate();
}

void Panel::set_bevel_inner(BevelCut b) {
    bevel_inner_ = b;
    invalidate();
}

void Panel::set_bevel_width(int w) {
    bevel_width_ = w < 1 ? 1 : w;
    invalidate();
}

void Panel::set_border_width(int w) {
    border_width_ = w < 0 ? 0 : w;
    invalidate();
}

void Panel::set_alignment(Alignment a) {
    alignment_ = a;
    invalidate();
}

Rect Panel::client_insets() const {
    const int b = border_style_ != BorderStyle::None ? 1 : 0;
    return {b, b, b, b};
}

void Panel::paint_non_client(gfx::Canvas& c) {
    if (border_style_ == BorderStyle::None) return;
    c.brush.color = gfx::colors::WindowFrame;
    c.frame_rect(Rect::from_size(0, 0, width(), height()));
}

// With both bevels on, a bevel width of 2 and a border width of 3, each side moves in by 2 + 3 + 2
// = 7, so a client area of 100 by 50 gives 7, 7, 93, 43.
Rect Panel::inner_rect() const {
    Rect r = client_rect();
    if (bevel_outer_ != BevelCut::None) r = r.inflate(-bevel_width_, -bevel_width_);
    r = r.inflate(-border_width_, -border_width_);
    if (bevel_inner_ != BevelCut::None) r = r.inflate(-bevel_width_, -bevel_width_);
    return r;
}

void Panel::paint(gfx::Canvas& c) {
    Rect r = client_rect();
    draw_edge(c, r, bevel_outer_, bevel_width_);
    // Repeats the steps of inner_rect to place the inner bevel; a change to one must be made in
    // both.
    if (bevel_outer_ != BevelCut::None) r = r.inflate(-bevel_width_, -bevel_width_);
    r = r.inflate(-border_width_, -border_width_);
    draw_edge(c, r, bevel_inner_, bevel_width_);
    if (!caption().empty()) {
        c.font = font();
        const unsigned flags =
            alignment_flags(alignment_) | gfx::text::VCenter | gfx::text::SingleLine;
        const Rect text = inner_rect();
        if (effectively_enabled())
            c.draw_text(text, caption(), flags);
        else
            draw_disabled_text(c, text, caption(), flags);
    }
    // Comes last, so anything drawn by the base class lies over the bevels and the caption.
    Window::paint(c);
}

} // namespace platform::ui
