/*
 * Keeps the characters as UTF-32, so that caret and anchor are plain indexes into them, and
 * converts from and to UTF-8 at the edges. The selection is the span between anchor and caret in
 * either direction; when they are equal there is none. Each change leaves both within 0 and
 * length(). The editing methods return whether the text changed, which tells the caller when to
 * commit.
 */
#include "platform/ui/edit_text.h"

#include "platform/sys/codepage.h"

#include <algorithm>

namespace platform::ui {

bool EditText::can_type(char32_t c) {
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0)) return false;
    return sys::ansi_can_hold(c);
}

void EditText::set_text(std::string_view utf8) {
    chars_.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        // next_utf8 moves `i` forward; a sequence that yields no character is left out.
        if (auto c = sys::next_utf8(utf8, i)) chars_.push_back(*c);
    }
    caret_ = anchor_ = length();
}

std::string EditText::text() const {
    std::string out;
    for (char32_t c : chars_) sys::append_utf8(out, c);
    return out;
}

void EditText::select(int start, int len) {
    start = std::clamp(start, 0, length());
    anchor_ = start;
    // A negative length selects nothing and an excess is cut: in a text of 5 characters, select(3,
    // 10) gives anchor 3 and caret 5.
    caret_ = std::clamp(start + std::max(len, 0), 0, length());
}

bool EditText::erase_selection() {
    if (!has_selection()) return false;
    const int start = sel_start();
    chars_.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(sel_length()));
    caret_ = anchor_ = start;
    return true;
}

bool EditText::type(std::string_view utf8) {
    std::u32string typed;
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = sys::next_utf8(utf8, i);
        if (c && can_type(*c)) typed.push_back(*c);
    }
    if (typed.empty()) return false;
    // The selected characters are about to go, so they count as free space. With limit 5, "abcde"
    // and two characters selected, room is 2 and typing "xyz" inserts "xy". A text set by the
    // program may exceed the limit, which makes room negative.
    const int room =
        max_length_ == 0 ? static_cast<int>(typed.size()) : max_length_ - (length() - sel_length());
    if (room <= 0) return false;
    if (static_cast<int>(typed.size()) > room) typed.resize(static_cast<std::size_t>(room));
    // Done only once something is sure to go in, so refused input leaves the selection alone. It
    // also moves the caret to the gap where the insert follows.
    erase_selection();
    chars_.insert(static_cast<std::size_t>(caret_), typed);
    caret_ = anchor_ = caret_ + static_cast<int>(typed.size());
    return true;
}

std::string EditText::selection() const {
    std::string out;
    for (int i = sel_start(); i < sel_start() + sel_length(); ++i)
        sys::append_utf8(out, chars_[static_cast<std::size_t>(i)]);
    return out;
}

bool EditText::paste(std::string_view utf8) {
    // A single line takes no line break: what follows the first one stays out.
    return type(utf8.substr(0, utf8.find_first_of("\r\n")));
}

bool EditText::backspace() {
    if (erase_selection()) return true;
    if (caret_ == 0) return false;
    chars_.erase(static_cast<std::size_t>(caret_ - 1), 1);
    caret_ = anchor_ = caret_ - 1;
    return true;
}

bool EditText::erase_forward() {
    if (erase_selection()) return true;
    if (caret_ == length()) return false;
    chars_.erase(static_cast<std::size_t>(caret_), 1);
    return true;
}

void EditText::move(Move m, bool extend) {
    int to = caret_;
    switch (m) {
    case Move::Left:
        // With 2 to 5 selected, Left goes to 2 and Right to 5. Otherwise the step may give -1 or
        // length() + 1, which place_caret clamps.
        to = !extend && has_selection() ? sel_start() : caret_ - 1;
        break;
    case Move::Right:
        to = !extend && has_selection() ? sel_start() + sel_length() : caret_ + 1;
        break;
    case Move::Home:
        to = 0;
        break;
    case Move::End:
        to = length();
        break;
    }
    place_caret(to, extend);
}

void EditText::place_caret(int pos, bool extend) {
    caret_ = std::clamp(pos, 0, length());
    if (!extend) anchor_ = caret_;
}

} // namespace platform::ui
