#pragma once
// A single-line edit field: a windowed control that takes the focus, with a caret, a selection
// drawn in the highlight colours while focused, typing limited to Windows-1252 characters and to
// max_length, and on_change after every change of its text. Its text is its caption.

#include "platform/ui/edit_text.h"
#include "platform/ui/window.h"

namespace platform::ui {

enum class EditBorder { None, Single, Sunken };

class Edit : public Window {
  public:
    Edit();

    std::string text() const { return caption(); }
    void set_text(std::string_view utf8) { set_caption(utf8); }

    bool read_only() const { return read_only_; }
    void set_read_only(bool r) { read_only_ = r; }
    int max_length() const { return model_.max_length(); }
    void set_max_length(int n) { model_.set_max_length(n); }
    EditBorder border() const { return border_; }
    void set_border(EditBorder b);
    // Whether the focus arriving by keyboard selects the whole text.
    bool auto_select = true;
    // Whether typing takes only the digits 0 to 9.
    bool numbers_only = false;

    int sel_start() const { return model_.sel_start(); }
    int sel_length() const { return model_.sel_length(); }
    void set_sel_start(int start) { select(start, 0); }
    void set_sel_length(int length) { select(model_.sel_start(), length); }
    void select(int start, int length);
    void select_all() { select(0, model_.length()); }
    int caret() const { return model_.caret(); }

    // The host desktop's clipboard: Ctrl+X or Shift+Del, Ctrl+C or Ctrl+Ins, Ctrl+V or
    // Shift+Ins. A paste takes its first line as typing would, within the length limit.
    // Ctrl+A selects the whole text. Text the user selects is offered as the host's selection
    // (X's PRIMARY), which a middle click pastes where it points.
    void cut();
    void copy();
    void paste();

    NotifyHandler on_change;

    bool can_focus() const override { return true; }

  protected:
    Rect client_insets() const override;
    void paint_non_client(gfx::Canvas& c) override;
    void paint(gfx::Canvas& c) override;
    void mouse_down(const MouseEvent& e) override;
    void mouse_move(const MouseEvent& e) override;
    void mouse_up(const MouseEvent& e) override;
    void double_click(const MouseEvent& e) override;
    bool key_down(KeyEvent& e) override;
    bool text_input(char32_t ch) override;
    void focus_changed(bool has_focus) override;
    void caption_changed() override;

  private:
    // Puts the model's text into the caption after an edit.
    void commit_edit();
    // Types `text` in as a paste does.
    void paste_text(std::string text);
    // The user's selection, offered as the host's.
    void offer_selection();
    // Pixel offset of the character position `pos` from the text's start.
    int x_of(int pos) const;
    // The character position nearest to the client x.
    int position_at(int client_x) const;
    void scroll_to_caret();

    EditText model_;
    std::string last_text_;
    EditBorder border_ = EditBorder::Sunken;
    bool read_only_ = false;
    bool selecting_ = false;
    bool mouse_focus_ = false;
    int scroll_ = 0; // pixels of text scrolled out on the left
};

} // namespace platform::ui
