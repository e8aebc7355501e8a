/*
 * Builds the small form that asks for a keyword. The buttons carry the modal results, so the
 * caller shows the form, compares the result with mrOk and then reads the text from word.
 */
#include "platform/help/search_dialog.h"

#include "platform/texts/platform_texts.h"

namespace platform::help {

using texts::Text;

SearchDialog::SearchDialog()
    : prompt(add<ui::Label>()), word(add<ui::Edit>()), ok_button(add<ui::Button>()),
      cancel_button(add<ui::Button>()) {
    name = "SearchDialog";
    hide();
    // The help window's dialog: it blocks the help, not the program.
    separate_task = true;
    set_caption(texts::get(Text::SearchTitle));
    set_border_style(ui::BorderStyle::Dialog);
    set_border_icons({true, false, false});
    set_font({"MS Sans Serif", 13, true, false, false, gfx::colors::Black});
    set_client_width(300);
    set_client_height(106);
    ui::place(prompt, "prompt", 8, 8, 284, 16).set_caption(texts::get(Text::SearchPrompt));
    prompt.focus_control = &word;
    ui::place(word, "word", 8, 28, 284, 24).set_max_length(60);
    // The two buttons end at the right margin: 112 + 88 leaves a gap of 4 before 204, and 204 + 88
    // is 292 of 300.
    ui::place(ok_button, "ok_button", 112, 68, 88, 25).set_caption(texts::get(Text::Ok));
    ok_button.set_default(true);
    ok_button.set_modal_result(ui::mrOk);
    ui::place(cancel_button, "cancel_button", 204, 68, 88, 25)
        .set_caption(texts::get(Text::Cancel));
    cancel_button.set_cancel(true);
    cancel_button.set_modal_result(ui::mrCancel);
    // The form is used again for later searches, so the focus is put back on the field at showing
    // rather than once here.
    on_show = [this](ui::Window&) { set_active_control(&word); };
}

} // namespace platform::help
