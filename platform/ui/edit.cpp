/*
 * Draws and drives a text field over an EditText model, which holds the characters, caret and
 * selection while the window's caption holds the text as UTF-8. Keyboard, mouse and clipboard
 * input changes the model first; commit_edit then copies its text to the caption, and
 * caption_changed raises on_change. A caption set from outside goes the other way, from
 * caption_changed into the model. Painting and hit testing both shift by scroll_, so
 * scroll_to_caret has to follow whatever moves the caret.
 */
#include "platform/ui/edit.h"

#include "platform/sys/codepage.h"
#include "platform/ui/control_style.h"
#include "platform/ui/screen.h"

namespace platform::ui {

using namespace gfx::colors;

namespace {

constexpr int TextMargin = 1; // between the border and the text

std::string utf8_of(std::u32string_view chars) {
    std::string out;
    for (char32_t c : chars) sys::append_utf8(out, c);
    return out;
}

} // namespace

Edit::Edit() : Window(Kind::Windowed) {
    tab_stop = true;
    parent_color = false;
    set_color(WindowColor);
}

void Edit::set_border(EditBorder b) {
    border_ = b;
    invalidate_frame();
    // The insets change although the outer bounds do not, so the new client size has to be
    // announced by hand.
    resized();
    invalidate();
}

void Edit::select(int start, int length) {
    model_.select(start, length);
    scroll_to_caret();
    invalidate();
}

Rect Edit::client_insets() const {
    const int b = border_ == EditBorder::Sunken ? 2 : border_ == EditBorder::Single ? 1 : 0;
    return {b, b, b, b};
}

void Edit::paint_non_client(gfx::Canvas& c) {
    const Rect all = Rect::from_size(0, 0, width(), height());
    if (border_ == EditBorder::Sunken) {
        draw_sunken_well(c, all);
    } else if (border_ == EditBorder::Single) {
        c.brush = {WindowFrame, gfx::BrushStyle::Solid};
        c.frame_rect(all);
    }
}

// Measures the whole prefix rather than adding up single characters. `pos` counts characters, not
// bytes, so the cut is made in the UTF-32 text before the conversion to UTF-8.
int Edit::x_of(int pos) const {
    const std::u32string_view chars(model_.chars());
    return gfx::text_width(font(), utf8_of(chars.substr(0, static_cast<std::size_t>(pos))));
}

int Edit::position_at(int client_x) const {
    const int x = client_x - TextMargin + scroll_;
    int prev = 0;
    for (int i = 1; i <= model_.length(); ++i) {
        const int cur = x_of(i);
        // The boundary lies halfway across each character. With characters 6 pixels wide and no
        // scrolling, client x 5 gives x 4: that is past the first middle, 3, but before the
        // second, 9, so the result is position 1.
        if (x < (prev + cur + 1) / 2) return i - 1;
        prev = cur;
    }
    return model_.length();
}

void Edit::scroll_to_caret() {
    // The extra pixel keeps room for the caret itself. A client width of 53 gives room 50; a caret
    // at 80 then sets scroll_ to 30 and is drawn at client x 51, just inside the right margin.
    const int room = client_width() - 2 * TextMargin - 1;
    const int cx = x_of(model_.caret());
    if (cx - scroll_ < 0) scroll_ = cx;
    if (room > 0 && cx - scroll_ > room) scroll_ = cx - room;
    if (scroll_ < 0) scroll_ = 0;
}

void Edit::paint(gfx::Canvas& c) {
    c.font = font();
    const bool enabled = effectively_enabled();
    if (!enabled) c.font.color = GrayText;
    const int x0 = TextMargin - scroll_;
    const int line = gfx::font_metrics(font()).height();
    c.text_out(x0, TextMargin, text());
    if (focused() && model_.has_selection()) {
        const int from = x0 + x_of(model_.sel_start());
        const int to = x0 + x_of(model_.sel_start() + model_.sel_length());
        const Rect band{from, TextMargin, to, TextMargin + line};
        gfx::CanvasState keep(c);
        c.brush = {Highlight, gfx::BrushStyle::Solid};
        c.fill_rect(band);
        // The whole text is drawn a second time from the same x0, clipped to the band, so the
        // highlighted glyphs land exactly on the ones below. Intersecting with the current clip
        // keeps the drawing inside the area being repainted.
        c.set_clip(band.intersect(c.clip()));
        c.font.color = HighlightText;
        c.text_out(x0, TextMargin, text());
    }
    if (focused()) {
        const int cx = x0 + x_of(model_.caret());
        c.brush = {WindowText, gfx::BrushStyle::Solid};
        c.fill_rect({cx, TextMargin, cx + 1, TextMargin + line});
    }
    Window::paint(c);
}

void Edit::commit_edit() {
    scroll_to_caret();
    invalidate();
    // Comes last because it can run the on_change handler, which should find the model and the
    // scroll position already up to date.
    set_caption(model_.text());
}

void Edit::caption_changed() {
    // After commit_edit the two texts already match, and reloading the model would throw the caret
    // to the end on each keystroke. Only a text that came from outside is loaded.
    if (caption() != model_.text()) {
        model_.set_text(caption());
        scroll_ = 0;
        scroll_to_caret();
    }
    Window::caption_changed();
    if (caption() != last_text_) {
        // Stored before the handler runs, so a handler that sets the same text again causes no
        // second on_change.
        last_text_ = caption();
        guarded(on_change, *this);
    }
}

void Edit::focus_changed(bool has_focus) {
    if (has_focus && auto_select && !mouse_focus_) model_.select_all();
    selecting_ = false;
    scroll_to_caret();
    invalidate();
    Window::focus_changed(has_focus);
}

void Edit::mouse_down(const MouseEvent& e) {
    const bool middle = e.button == MouseButton::Middle;
    if ((e.button == MouseButton::Left || middle) && effectively_enabled()) {
        // Tells focus_changed that the focus comes from a click, so auto_select does not select
        // everything just before the caret is placed.
        mouse_focus_ = true;
        set_focus();
        mouse_focus_ = false;
        model_.place_caret(position_at(e.x), !middle && (e.shift & shift::Shift) != 0);
        // Set after set_focus(), since focus_changed clears it. A middle click pastes and starts
        // no drag.
        selecting_ = !middle;
        scroll_to_caret();
        invalidate();
        Display* d = screen().display();
        if (middle && d) paste_text(d->selection_text());
    }
    Window::mouse_down(e);
}

void Edit::mouse_move(const MouseEvent& e) {
    if (selecting_) {
        model_.place_caret(position_at(e.x), true);
        scroll_to_caret();
        invalidate();
    }
    Window::mouse_move(e);
}

void Edit::mouse_up(const MouseEvent& e) {
    if (e.button == MouseButton::Left && selecting_) {
        selecting_ = false;
        // Offered once when the drag ends, not on each mouse move.
        offer_selection();
    }
    Window::mouse_up(e);
}

void Edit::double_click(const MouseEvent& e) {
    select_all();
    offer_selection();
    Window::double_click(e);
}

bool Edit::key_down(KeyEvent& e) {
    // A key the base class has handled, or one set to 0, counts as used up and does not reach the
    // editing below.
    if (Window::key_down(e) || e.key == 0) return true;
    const bool extend = (e.shift & shift::Shift) != 0;
    auto move = [&](EditText::Move m) {
        model_.move(m, extend);
        scroll_to_caret();
        invalidate();
        if (extend) offer_selection();
        return true;
    };
    const bool ctrl = (e.shift & shift::Ctrl) != 0;
    if (ctrl && e.key == 'A') {
        select_all();
        offer_selection();
        return true;
    }
    // The Shift and Ctrl combinations are tested before the switch, otherwise Shift+Del would end
    // up in the plain Delete case.
    if ((ctrl && e.key == 'X') || (extend && e.key == keys::Delete)) return cut(), true;
    if (ctrl && (e.key == 'C' || e.key == keys::Insert)) return copy(), true;
    if ((ctrl && e.key == 'V') || (extend && e.key == keys::Insert)) return paste(), true;
    switch (e.key) {
    case keys::Left:
        return move(EditText::Move::Left);
    case keys::Right:
        return move(EditText::Move::Right);
    case keys::Home:
        return move(EditText::Move::Home);
    case keys::End:
        return move(EditText::Move::End);
    case keys::Back:
        // In a read-only field, or at the start of the text, the key is still reported as handled
        // but nothing is committed.
        if (!read_only_ && model_.backspace()) commit_edit();
        return true;
    case keys::Delete:
        if (!read_only_ && model_.erase_forward()) commit_edit();
        return true;
    default:
        return false;
    }
}

void Edit::copy() {
    Display* d = screen().display();
    if (d && model_.has_selection()) d->set_clipboard_text(model_.selection());
}

void Edit::cut() {
    if (read_only_ || !model_.has_selection()) return;
    copy();
    model_.erase_selection();
    commit_edit();
}

void Edit::paste() {
    if (Display* d = screen().display()) paste_text(d->clipboard_text());
}

void Edit::paste_text(std::string text) {
    if (read_only_) return;
    // Line breaks survive the digit filter because EditText::paste cuts at the first one: "12\n34"
    // gives 12, where dropping the break would give 1234.
    if (numbers_only)
        std::erase_if(text, [](char c) { return (c < '0' || c > '9') && c != '\n' && c != '\r'; });
    if (model_.paste(text)) commit_edit();
}

void Edit::offer_selection() {
    Display* d = screen().display();
    if (d && model_.has_selection()) d->set_selection_text(model_.selection());
}

bool Edit::text_input(char32_t ch) {
    if (Window::text_input(ch)) return true;
    if (ch < 0x20) return false;
    // A refused character is swallowed, not passed on as unhandled.
    if (read_only_ || (numbers_only && (ch < U'0' || ch > U'9'))) return true;
    std::string typed;
    sys::append_utf8(typed, ch);
    if (model_.type(typed)) commit_edit();
    return true;
}

} // namespace platform::ui
