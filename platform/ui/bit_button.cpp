/*
 * Lays out and paints a push button with a picture, leaving the painting to Button when there is
 * none. A kind's caption, result and role are applied once by set_kind, but its picture is looked
 * up by glyph() at each painting, so clearing a picture that was set brings the kind's back.
 * paint_content measures the caption, lets place work out both rectangles and then draws into
 * them.
 */
#include "platform/ui/bit_button.h"

#include "platform/texts/platform_texts.h"
#include "platform/ui/button_glyphs.h"
#include "platform/ui/control_style.h"

#include <utility>

namespace platform::ui {

namespace {

// The picture greyed for a disabled button: its shape engraved in shadow over highlight.
void draw_disabled_glyph(gfx::Canvas& c, int x, int y, const gfx::Surface& g) {
    const gfx::Pixel key = g.at(0, g.height() - 1);
    // The highlight goes first, one pixel down and right, so that the shadow drawn second covers
    // it where they overlap. Pixel (3,4) puts highlight at (4,5); if (4,5) belongs to the shape
    // too, it ends in shadow.
    for (int pass = 0; pass < 2; ++pass) {
        const gfx::Color ink = pass == 0 ? gfx::colors::BtnHighlight : gfx::colors::BtnShadow;
        const int d = pass == 0 ? 1 : 0;
        for (int gy = 0; gy < g.height(); ++gy)
            for (int gx = 0; gx < g.width(); ++gx)
                if (g.at(gx, gy) != key) c.set_pixel(x + gx + d, y + gy + d, ink);
    }
}

} // namespace

BitButton::BitButton(BitButtonKind kind) {
    set_kind(kind);
}

void BitButton::set_kind(BitButtonKind k) {
    kind_ = k;
    switch (k) {
    // Changes nothing but the kind: a caption, modal result or role from an earlier kind stays.
    case BitButtonKind::Custom:
        break;
    case BitButtonKind::Ok:
        set_caption(texts::get(texts::Text::Ok));
        set_modal_result(mrOk);
        set_default(true);
        break;
    case BitButtonKind::Cancel:
        set_caption(texts::get(texts::Text::CancelKind));
        set_modal_result(mrCancel);
        set_cancel(true);
        break;
    }
    invalidate();
}

const gfx::Surface* BitButton::glyph() const {
    // This pointer leads into glyph_, so it must not be kept across set_glyph or clear_glyph.
    if (glyph_) return &*glyph_;
    switch (kind_) {
    case BitButtonKind::Ok:
        return &ok_glyph();
    case BitButtonKind::Cancel:
        return &cancel_glyph();
    case BitButtonKind::Custom:
        break;
    }
    return nullptr;
}

void BitButton::set_glyph(gfx::Surface glyph) {
    glyph_ = std::move(glyph);
    invalidate();
}

void BitButton::clear_glyph() {
    glyph_.reset();
    invalidate();
}

void BitButton::set_layout(GlyphLayout l) {
    layout_ = l;
    invalidate();
}

void BitButton::set_margin(int m) {
    margin_ = m < -1 ? -1 : m;
    invalidate();
}

void BitButton::set_spacing(int s) {
    spacing_ = s < -1 ? -1 : s;
    invalidate();
}

BitButton::Placement BitButton::place(const Rect& content, Size text) const {
    const gfx::Surface* g = glyph();
    const Size gs = g ? Size{g->width(), g->height()} : Size{};
    const bool across = layout_ == GlyphLayout::Left || layout_ == GlyphLayout::Right;
    // Along the layout's direction: room, picture length, caption length.
    const int room = across ? content.width() : content.height();
    const int glen = across ? gs.width : gs.height;
    const int tlen = across ? text.width : text.height;
    int margin = margin_, spacing = spacing_;
    // With only one of the two present there is no gap to keep, and the one left is centred alone
    // if the margin is -1.
    if (glen == 0 || tlen == 0) spacing = 0;
    if (margin == -1) {
        if (spacing == -1) {
            // Room 100, picture 16 and caption 40 leave 44, so margin and spacing are 14 each and
            // the odd 2 pixels fall at the far end. With a fixed spacing of 4 the margin is 20,
            // the picture starts at 20 and the caption at 40.
            spacing = (room - glen - tlen) / 3;
            margin = spacing;
        } else {
            margin = (room - glen - tlen - spacing) / 2;
        }
    } else if (spacing == -1) {
        // The caption is centred in what the picture leaves: with a margin of 8 in the same room,
        // 36 pixels remain and 18 go on either side of it.
        spacing = (room - margin - glen - tlen) / 2;
    }
    const bool glyph_first = layout_ == GlyphLayout::Left || layout_ == GlyphLayout::Top;
    // For Right and Bottom the margin counts from the far edge: room 100, margin 20 and picture 16
    // put the picture at 64, and a caption of 40 with spacing 4 at 20.
    const int gpos = glyph_first ? margin : room - margin - glen;
    const int tpos = glyph_first ? gpos + glen + spacing : gpos - spacing - tlen;
    Placement p;
    if (across) {
        const int gy = content.top + (content.height() - gs.height) / 2;
        const int ty = content.top + (content.height() - text.height) / 2;
        p.glyph = Rect::from_size(content.left + gpos, gy, gs.width, gs.height);
        p.text = Rect::from_size(content.left + tpos, ty, text.width, text.height);
    } else {
        const int gx = content.left + (content.width() - gs.width) / 2;
        const int tx = content.left + (content.width() - text.width) / 2;
        p.glyph = Rect::from_size(gx, content.top + gpos, gs.width, gs.height);
        p.text = Rect::from_size(tx, content.top + tpos, text.width, text.height);
    }
    return p;
}

Rect BitButton::paint_content(gfx::Canvas& c, const Rect& content) {
    const gfx::Surface* g = glyph();
    // An empty surface has no bottom-left pixel to read the transparent colour from, so it counts
    // as no picture.
    if (!g || g->width() == 0 || g->height() == 0) return Button::paint_content(c, content);
    const unsigned flags = gfx::text::SingleLine;
    const Size ts = caption().empty() ? Size{} : c.measure_text(content, caption(), flags);
    const Placement p = place(content, ts);
    if (effectively_enabled())
        c.draw_surface(p.glyph.left, p.glyph.top, g->width(), g->height(), *g,
                       g->at(0, g->height() - 1), true);
    else
        draw_disabled_glyph(c, p.glyph.left, p.glyph.top, *g);
    if (ts.width == 0) return p.glyph.inflate(2, 1);
    if (effectively_enabled())
        c.draw_text(p.text, caption(), flags);
    else
        draw_disabled_text(c, p.text, caption(), flags);
    return p.text.inflate(2, 1);
}

} // namespace platform::ui
