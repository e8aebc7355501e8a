#pragma once
// A check box: a windowed control that takes the focus, with a sunken box and its caption to
// the right; a click, Space or its "&" letter toggles it and then runs on_click.

#include "platform/ui/window.h"

namespace platform::ui {

class CheckBox : public Window {
  public:
    CheckBox();

    bool checked() const { return checked_; }
    // Set from the program; runs no handler.
    void set_checked(bool c);

    // Toggles, then runs on_click.
    void click() override;
    bool mnemonic_pressed() override;
    bool can_focus() const override { return true; }

    // The box's place in client coordinates.
    Rect box_rect() const;

  protected:
    void paint(gfx::Canvas& c) override;
    void mouse_down(const MouseEvent& e) override;
    void mouse_move(const MouseEvent& e) override;
    void mouse_up(const MouseEvent& e) override;
    bool key_down(KeyEvent& e) override;
    bool key_up(KeyEvent& e) override;
    void focus_changed(bool has_focus) override;

  private:
    bool is_down() const { return (mouse_down_ && mouse_inside_) || space_down_; }

    bool checked_ = false;
    bool mouse_down_ = false;
    bool mouse_inside_ = false;
    bool space_down_ = false;
};

} // namespace platform::ui
