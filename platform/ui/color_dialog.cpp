/*
 * Wraps the colour form as a component: execute loads the colours into it, shows it modally and
 * copies the results back.
 */
#include "platform/ui/color_dialog.h"

#include "platform/ui/color_dialog_form.h"
#include "platform/ui/screen.h"

namespace platform::ui {

ColorDialog::ColorDialog() {
    custom_.fill(gfx::colors::White);
}

ColorDialog::~ColorDialog() = default;

ColorDialogForm& ColorDialog::form() {
    // Made once and reused, so preset has to replace whatever an earlier showing left behind.
    if (!form_) form_ = std::make_unique<ColorDialogForm>();
    return *form_;
}

bool ColorDialog::execute() {
    ColorDialogForm& f = form();
    f.preset(gfx::resolve(color_), custom_, full_open);
    f.place_over(screen().active_form());
    f.help_context = help_context;
    f.set_modal_result(mrNone);
    const int result = f.show_modal();
    // Custom colours added stay, whichever way the dialog closed.
    custom_ = f.custom_colors();
    if (result != mrOk) return false;
    color_ = f.current();
    return true;
}

} // namespace platform::ui
