/*
 * Draws a check box and switches its state. Every change goes through set_checked(), which redraws
 * only when the state really differs and runs no handler. click() calls it before Window::click(),
 * so on_click already sees the new state. paint() reads the state, focus and enabled flag afresh
 * each time.
 */
#include "platform/ui/check_box.h"

#include "platform/ui/control_style.h"

namespace platform::ui {

using namespace gfx::colors;

namespace {

constexpr int BoxSize = 13;
constexpr int CaptionGap = 4;

// The tick: a seven-pixel check mark, three pixels thick.
void draw_tick(gfx::Canvas& c, int x, int y, gfx::Color ink) {
    // Top of the ink in each column: column 2 covers y+4 to y+6 and column 6 covers y to y+2, so
    // the tick is 7 by 7. Drawn 3 pixels into the 13-pixel box, it leaves 3 free on each side.
    static constexpr int drop[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i)
        for (int t = 0; t < 3; ++t) c.set_pixel(x + i, y + drop[i] + t, ink);
}

} // namespace

CheckBox::CheckBox() {
    tab_stop = true;
}

void CheckBox::set_checked(bool c) {
    if (c == checked_) return;
    checked_ = c;
    invalidate();
}

void CheckBox::click() {
    if (!effectively_enabled()) return;
    set_checked(!checked_);
    Window::click();
}

bool CheckBox::mnemonic_pressed() {
    if (!showing() || !effectively_enabled()) return false;
    set_focus();
    click();
    return true;
}

Rect CheckBox::box_rect() const {
    const int y = (client_height() - BoxSize) / 2;
    return Rect::from_size(0, y, BoxSize, BoxSize);
}

void CheckBox::paint(gfx::Canvas& c) {
    const bool enabled = effectively_enabled();
    const Rect box = box_rect();
    draw_sunken_well(c, box);
    c.brush = {enabled && !is_down() ? WindowColor : BtnFace, gfx::BrushStyle::Solid};
    c.fill_rect(box.inflate(-2, -2));
    if (checked_) draw_tick(c, box.left + 3, box.top + 3, enabled ? WindowText : GrayText);

    c.font = font();
    const unsigned flags = gfx::text::Left | gfx::text::VCenter | gfx::text::SingleLine;
    const Rect text{box.right + CaptionGap, 0, client_width(), client_height()};
    if (enabled)
        c.draw_text(text, caption(), flags);
    else
        draw_disabled_text(c, text, caption(), flags);
    if (focused()) {
        const Size s = c.measure_text(text, caption(), flags);
        const int top = (client_height() - s.height) / 2;
        // One pixel of air around the measured text; the intersection below keeps a long caption's
        // frame inside the control.
        const Rect around = Rect::from_size(text.left - 1, top - 1, s.width + 2, s.height + 2);
        draw_focus_rect(c, around.intersect(client_rect()));
    }
    Window::paint(c);
}

} // namespace platform::ui
