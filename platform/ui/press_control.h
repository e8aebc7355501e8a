#pragma once
// What push buttons and check boxes share: they take the focus, show a pressed look while the
// left button is held over them or Space is down, and click on the release.

#include "platform/ui/window.h"

namespace platform::ui {

class PressControl : public Window {
  public:
    bool can_focus() const override { return true; }
    // The pressed look, as the mouse or Space shows it.
    bool is_down() const { return (mouse_down_ && mouse_inside_) || space_down_; }

  protected:
    void mouse_down(const MouseEvent& e) override;
    void mouse_move(const MouseEvent& e) override;
    void mouse_up(const MouseEvent& e) override;
    bool key_down(KeyEvent& e) override;
    bool key_up(KeyEvent& e) override;
    void focus_changed(bool has_focus) override;

  private:
    bool mouse_down_ = false;
    bool mouse_inside_ = false;
    bool space_down_ = false;
};

} // namespace platform::ui
