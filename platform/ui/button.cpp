/*
 * Draws a push button and turns clicks, Enter and its mnemonic into one click() call, which hands
 * the modal result to the form before the handler runs. The heavy border depends on focus
 * elsewhere in the window, so painting searches the whole tree for a focused button, and a focus
 * change invalidates the default buttons. paint() draws the frame and leaves the inside to
 * paint_content(), which subclasses can replace.
 */
#include "platform/ui/button.h"

#include "platform/ui/control_style.h"
#include "platform/ui/form.h"

namespace platform::ui {

using namespace gfx::colors;

namespace {

// Searches w itself, then its children depth first; null when the focus is on no button.
const Button* focused_button(const Window& w) {
    if (auto* b = dynamic_cast<const Button*>(&w); b && b->focused()) return b;
    for (const auto& child : w.children())
        if (const Button* found = focused_button(*child)) return found;
    return nullptr;
}

void invalidate_default_buttons(Window& w) {
    if (auto* b = dynamic_cast<Button*>(&w); b && b->is_default()) b->invalidate();
    for (const auto& child : w.children()) invalidate_default_buttons(*child);
}

} // namespace

Button::Button() {
    tab_stop = true;
}

void Button::set_default(bool d) {
    default_ = d;
    invalidate();
}

void Button::click() {
    if (!effectively_enabled()) return;
    // The result goes to the form first, so a handler may still change it.
    if (modal_result_ != mrNone)
        if (Form* f = parent_form()) f->set_modal_result(modal_result_);
    Window::click();
}

bool Button::mnemonic_pressed() {
    if (!showing() || !effectively_enabled()) return false;
    click();
    return true;
}

bool Button::shows_default_border() const {
    if (focused()) return true;
    if (!default_) return false;
    // With the focus in a control that is no button, the default button keeps its heavy border;
    // once another button takes the focus, only that one shows it.
    const Button* other = focused_button(top_level());
    return other == nullptr;
}

void Button::paint(gfx::Canvas& c) {
    const int w = width(), h = height();
    auto fill = [&](const Rect& r, gfx::Color col) {
        c.brush = {col, gfx::BrushStyle::Solid};
        c.fill_rect(r);
    };
    // A black outline with its corner pixels left out, doubled on the default button.
    fill({1, 0, w - 1, 1}, WindowFrame);
    fill({1, h - 1, w - 1, h}, WindowFrame);
    fill({0, 1, 1, h - 1}, WindowFrame);
    fill({w - 1, 1, w, h - 1}, WindowFrame);
    Rect inner{1, 1, w - 1, h - 1};
    if (shows_default_border()) {
        c.brush = {WindowFrame, gfx::BrushStyle::Solid};
        c.frame_rect(inner);
        // The second outline takes one pixel from each side, so everything drawn inside shrinks
        // with it.
        inner = inner.inflate(-1, -1);
    }
    fill(inner, color());
    const bool down = is_down();
    if (down) {
        fill({inner.left, inner.top, inner.right, inner.top + 1}, BtnShadow);
        fill({inner.left, inner.top, inner.left + 1, inner.bottom}, BtnShadow);
    } else {
        c.bevel(inner, BtnHighlight, BtnShadow, 1);
        c.bevel(inner.inflate(-1, -1), color(), BtnShadow, 1);
    }
    // Leaves out the two bevel rings. A 75 by 25 button has inner {1,1,74,24} and content
    // {3,3,72,22}, or {4,4,71,21} with the heavy border.
    const Rect content = inner.inflate(-2, -2).offset(down ? 1 : 0, down ? 1 : 0);
    c.font = font();
    const Rect focus = paint_content(c, content);
    // Clipped so that the frame of a long caption cannot run over the outer bevel ring.
    if (focused()) draw_focus_rect(c, focus.intersect(inner.inflate(-1, -1)));
    Window::paint(c);
}

Rect Button::paint_content(gfx::Canvas& c, const Rect& content) {
    const unsigned flags = gfx::text::Center | gfx::text::VCenter | gfx::text::SingleLine;
    if (effectively_enabled())
        c.draw_text(content, caption(), flags);
    else
        draw_disabled_text(c, content, caption(), flags);
    const Size s = c.measure_text(content, caption(), flags);
    // Repeats the centring of draw_text() to find where the caption lies. Text of 30 by 13 in
    // {3,3,72,22} starts at (22,6), and the frame becomes {20,5,54,20}.
    const int x = content.left + (content.width() - s.width) / 2;
    const int y = content.top + (content.height() - s.height) / 2;
    return Rect::from_size(x, y, s.width, s.height).inflate(2, 1);
}

bool Button::key_down(KeyEvent& e) {
    if (e.key == keys::Return) {
        // Enter on a focused button presses that button, not the default one.
        click();
        return true;
    }
    return PressControl::key_down(e);
}

void Button::focus_changed(bool has_focus) {
    // The heavy border moves with the focus between the buttons of the form.
    invalidate_default_buttons(top_level());
    PressControl::focus_changed(has_focus);
}

} // namespace platform::ui
