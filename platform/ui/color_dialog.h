#pragma once
// The colour dialog: 48 basic colours, 16 custom colours kept between showings, and a part
// that its define button opens to define a colour by hue, saturation and luminance or by red,
// green and blue. It is a component: set the colour, execute, read the
// colour back.

#include "platform/gfx/color.h"
#include "platform/ui/color_dialog_model.h"

#include <memory>

namespace platform::ui {

class ColorDialogForm;

class ColorDialog {
  public:
    ColorDialog();
    ~ColorDialog();
    ColorDialog(const ColorDialog&) = delete;
    ColorDialog& operator=(const ColorDialog&) = delete;

    // The colour the dialog opens with, and after a confirmed showing the one chosen (plain
    // RGB, 0x00BBGGRR).
    gfx::Color color() const { return color_; }
    void set_color(gfx::Color c) { color_ = c; }

    const CustomColors& custom_colors() const { return custom_; }
    CustomColors& custom_colors() { return custom_; }
    // Whether the define part is open from the start.
    bool full_open = false;
    // The help topic F1 asks for while the dialog shows.
    long help_context = 0;

    // Shows the dialog modally over the active form, preset to color(): a basic or custom
    // colour equal to it is selected, and the define part shows it. Returns whether the user
    // confirmed with OK; only then does color() change.
    bool execute();

    // The dialog's form, made on first use (for tests that drive it).
    ColorDialogForm& form();

  private:
    gfx::Color color_ = gfx::colors::Black;
    CustomColors custom_;
    std::unique_ptr<ColorDialogForm> form_;
};

} // namespace platform::ui
