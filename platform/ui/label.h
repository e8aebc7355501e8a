#pragma once
// A label: a graphic control showing its caption, aligned and optionally word-wrapped, "&"
// marking an underlined letter unless show_accel_char is off.

#include "platform/ui/control_style.h"
#include "platform/ui/window.h"

namespace platform::ui {

class Label : public Window {
  public:
    Label();

    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment a);
    // A transparent label draws only its text; otherwise it fills its rectangle with color().
    bool transparent() const { return transparent_; }
    void set_transparent(bool t);
    bool word_wrap() const { return word_wrap_; }
    void set_word_wrap(bool w);
    bool show_accel_char() const { return show_accel_char_; }
    void set_show_accel_char(bool s);
    // With auto_size the label takes the size of its text whenever the text or font changes
    // (keeping its width when it wraps words).
    bool auto_size() const { return auto_size_; }
    void set_auto_size(bool a);

    // The text:: flags the label draws with.
    unsigned text_flags() const;

    // The control that the label's "&" letter gives the focus to.
    Window* focus_control = nullptr;
    bool mnemonic_pressed() override;

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }
    void caption_changed() override;
    void font_changed() override;

  private:
    void adjust_size();

    Alignment alignment_ = Alignment::Left;
    bool transparent_ = false;
    bool word_wrap_ = false;
    bool show_accel_char_ = true;
    bool auto_size_ = false;
};

} // namespace platform::ui
