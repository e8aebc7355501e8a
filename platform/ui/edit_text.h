#pragma once
// The text of a single-line edit field with its caret and selection, in characters. Only
// printable characters that Windows-1252 can hold get in, and typing stops at the length limit.

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace platform::ui {

class EditText {
  public:
    // Set from the program: neither filtered nor cut to the limit. The caret goes to the end.
    void set_text(std::string_view utf8);
    std::string text() const;
    const std::u32string& chars() const { return chars_; }
    int length() const { return static_cast<int>(chars_.size()); }

    // 0 means no limit.
    int max_length() const { return max_length_; }
    void set_max_length(int n) { max_length_ = n < 0 ? 0 : n; }

    int caret() const { return caret_; }
    int sel_start() const { return std::min(anchor_, caret_); }
    int sel_length() const { return std::abs(caret_ - anchor_); }
    bool has_selection() const { return anchor_ != caret_; }
    void select(int start, int length);
    void select_all() { select(0, length()); }

    // Typing: replaces the selection with what of `utf8` may be typed. Returns whether the text
    // changed.
    bool type(std::string_view utf8);
    bool backspace();
    bool erase_forward();
    bool erase_selection();
    // The selected characters as UTF-8.
    std::string selection() const;
    // Pasting: the text up to its first line break, taken as typing takes it.
    bool paste(std::string_view utf8);

    enum class Move { Left, Right, Home, End };
    // Moves the caret; with `extend` the selection grows from its anchor, otherwise it goes
    // (Left and Right then stop at the selection's edge, as usual).
    void move(Move m, bool extend);
    // The caret at a character position, as a mouse click puts it.
    void place_caret(int pos, bool extend);

    static bool can_type(char32_t c);

  private:
    std::u32string chars_;
    int max_length_ = 0;
    int caret_ = 0;
    int anchor_ = 0;
};

} // namespace platform::ui
