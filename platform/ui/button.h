#pragma once
// A push button: a windowed control that takes the focus, clicks on a mouse release inside it,
// on Space, on Enter while focused and on its "&" letter; as the form's default button it
// answers Enter, as its cancel button Esc. A modal result closes a modal form when clicked.

#include "platform/ui/press_control.h"

namespace platform::ui {

class Button : public PressControl {
  public:
    Button();

    // Enter in the form clicks the default button; its border is drawn heavier.
    bool is_default() const { return default_; }
    void set_default(bool d);
    // Esc in the form clicks the cancel button.
    bool is_cancel() const { return cancel_; }
    void set_cancel(bool c) { cancel_ = c; }
    // Given to the form when clicked (0: none); a modal form closes with it.
    int modal_result() const { return modal_result_; }
    void set_modal_result(int r) { modal_result_ = r; }

    bool is_default_button() const override { return default_; }
    bool is_cancel_button() const override { return cancel_; }
    void click() override;
    bool mnemonic_pressed() override;

  protected:
    void paint(gfx::Canvas& c) override;
    // Draws caption (and picture) into `content`, already moved down-right when pressed, and
    // returns the rectangle the focus frame goes around.
    virtual Rect paint_content(gfx::Canvas& c, const Rect& content);
    // Whether the heavy border shows: on the default button unless another button has the
    // focus, and on a focused button.
    bool shows_default_border() const;

    bool key_down(KeyEvent& e) override;
    void focus_changed(bool has_focus) override;

  private:
    bool default_ = false;
    bool cancel_ = false;
    int modal_result_ = mrNone;
};

} // namespace platform::ui
