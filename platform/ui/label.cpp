/*
 * Draws a caption whose flags come from text_flags, used for measuring and painting alike so that
 * the computed size fits the drawn text. Setters that can change the text's extent call
 * adjust_size before repainting.
 */
#include "platform/ui/label.h"

namespace platform::ui {

Label::Label() : Window(Kind::Graphic) {}

void Label::set_alignment(Alignment a) {
    alignment_ = a;
    invalidate();
}

void Label::set_transparent(bool t) {
    transparent_ = t;
    invalidate();
}

void Label::set_word_wrap(bool w) {
    word_wrap_ = w;
    adjust_size();
    invalidate();
}

// The size can change too, because "&" is shown as a character when the option is off.
void Label::set_show_accel_char(bool s) {
    show_accel_char_ = s;
    adjust_size();
    invalidate();
}

void Label::set_auto_size(bool a) {
    auto_size_ = a;
    adjust_size();
}

unsigned Label::text_flags() const {
    unsigned flags = alignment_flags(alignment_);
    if (word_wrap_) flags |= gfx::text::WordBreak;
    if (!show_accel_char_) flags |= gfx::text::NoPrefix;
    return flags;
}

bool Label::mnemonic_pressed() {
    // The key is used up only when the linked control is showing and enabled and so can take the
    // focus.
    if (!show_accel_char_ || !focus_control || !focus_control->showing() ||
        !focus_control->effectively_enabled())
        return false;
    focus_control->set_focus();
    return true;
}

void Label::caption_changed() {
    adjust_size();
    Window::caption_changed();
}

void Label::font_changed() {
    adjust_size();
    Window::font_changed();
}

// Measures on a 1 x 1 scratch surface, so it works outside painting. With word wrap the current
// width is the limit and is kept, and only the height follows the text: a label 100 wide stays 100
// and grows downwards.
void Label::adjust_size() {
    if (!auto_size_) return;
    gfx::Surface scratch(1, 1);
    gfx::Canvas measure(scratch);
    measure.font = font();
    const Size s =
        measure.measure_text(Rect::from_size(0, 0, width(), height()), caption(), text_flags());
    set_bounds(left(), top(), word_wrap_ ? width() : s.width, s.height);
}

void Label::paint(gfx::Canvas& c) {
    if (!transparent_) {
        c.brush = {color(), gfx::BrushStyle::Solid};
        c.fill_rect(client_rect());
    }
    c.font = font();
    if (effectively_enabled())
        c.draw_text(client_rect(), caption(), text_flags());
    else
        draw_disabled_text(c, client_rect(), caption(), text_flags());
    Window::paint(c);
}

} // namespace platform::ui
