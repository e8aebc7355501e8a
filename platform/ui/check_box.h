#pragma once
// A check box: a windowed control that takes the focus, with a sunken box and its caption to
// the right; a click, Space or its "&" letter toggles it and then runs on_click.

#include "platform/ui/press_control.h"

namespace platform::ui {

class CheckBox : public PressControl {
  public:
    CheckBox();

    bool checked() const { return checked_; }
    // Set from the program; runs no handler.
    void set_checked(bool c);

    // Toggles, then runs on_click.
    void click() override;
    bool mnemonic_pressed() override;

    // The box's place in client coordinates.
    Rect box_rect() const;

  protected:
    void paint(gfx::Canvas& c) override;

  private:
    bool checked_ = false;
};

} // namespace platform::ui
