// Push buttons, bitmap buttons and check boxes: their roles in a modal form, the keyboard and
// the mouse.

#include "platform/ui/bit_button.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "ui_fixture.h"

#include <functional>

namespace ui_test {
namespace {

// The modal tests follow one pattern: build the dialog, queue input from a script, and compare the
// number show_modal() returns with the result of the button that should have closed the form.
class Buttons : public UiTest {
  protected:
    // A dialog over the main form, with an edit field first in the tab order, a default OK
    // and a cancel button.
    struct Dialog {
        Form* form = nullptr;
        Edit* edit = nullptr;
        BitButton* ok = nullptr;
        BitButton* cancel = nullptr;
    };
    // The order of the add calls matters: it makes the tab order edit, OK, Cancel, which the
    // keyboard test steps through. The main form is shown first so that the dialog has something
    // to lie over.
    Dialog make_dialog() {
        shown_form();
        Dialog d;
        d.form = &app().create_form<Form>();
        d.form->set_border_style(BorderStyle::Dialog);
        d.form->set_bounds(200, 150, 300, 140);
        d.edit = &d.form->add<Edit>();
        d.edit->set_bounds(10, 10, 200, 24);
        d.ok = &d.form->add<BitButton>(BitButtonKind::Ok);
        d.ok->set_bounds(10, 80, 92, 27);
        d.cancel = &d.form->add<BitButton>(BitButtonKind::Cancel);
        d.cancel->set_bounds(115, 80, 91, 27);
        d.form->set_active_control(d.edit);
        return d;
    }
    // Shows `f` modally; `script` queues the input once the loop waits.
    int show_modal(Form& f, const std::function<void()>& script) {
        bool done = false;
        // The flag is set before the script runs, so its input is queued once per call, however
        // often the loop waits. A form shown again gets a fresh flag and script from its next
        // call.
        input().set_script([&](const Form* modal) {
            if (modal == &f && !done) {
                done = true;
                script();
            }
        });
        return f.show_modal();
    }
};

TEST_F(Buttons, EnterAndEscapeCloseTheModalFormThroughDefaultAndCancel) {
    Dialog d = make_dialog();
    // The edit has the focus here, so Enter has no button of its own to press and goes to the
    // default one.
    EXPECT_EQ(show_modal(*d.form, [&] { input().key(keys::Return); }), mrOk);
    EXPECT_FALSE(d.form->visible());
    EXPECT_EQ(show_modal(*d.form, [&] { input().key(keys::Escape); }), mrCancel);
    // Enter on a focused button presses that one, not the default.
    d.form->set_active_control(d.edit);
    // Two Tabs lead from the edit past OK to Cancel. mrCancel then proves that the focused button
    // won, as the default would have given mrOk.
    EXPECT_EQ(show_modal(*d.form,
                         [&] {
                             input().key(keys::Tab);
                             input().key(keys::Tab);
                             input().key(keys::Return);
                         }),
              mrCancel);
}

TEST_F(Buttons, ClickGivesTheModalResultAfterTheHandlerRan) {
    Dialog d = make_dialog();
    auto& other = d.form->add<Button>();
    other.set_bounds(220, 80, 70, 27);
    other.set_caption("&Weiter");
    other.set_modal_result(7);
    int clicks = 0;
    other.on_click = [&](Window&) { ++clicks; };
    // The button closes the form by its modal result alone; the handler just counts, and the count
    // shows that it was not skipped on the way out.
    EXPECT_EQ(show_modal(*d.form, [&] { input().click(at(other, 10, 10)); }), 7);
    EXPECT_EQ(clicks, 1);
    // A press that leaves the button before the release does not click.
    EXPECT_EQ(show_modal(*d.form,
                         [&] {
                             // The button is 70 wide, so x = 100 is outside it. The form must stay
                             // open after this release for Alt+W to reach it. Since both ways
                             // would return 7, the click count is what tells them apart.
                             input().mouse_down(at(other, 10, 10));
                             input().move(at(other, 100, 10));
                             input().mouse_up(at(other, 100, 10));
                             input().key('W', shift::Alt);
                         }),
              7);
    EXPECT_EQ(clicks, 2) << "only the mnemonic clicked";
}

TEST_F(Buttons, BitButtonKindsBringCaptionPictureResultAndRole) {
    const struct {
        BitButtonKind kind;
        const char* caption;
        int result;
        bool is_default, is_cancel, has_glyph;
    } cases[] = {
        {BitButtonKind::Custom, "", mrNone, false, false, false},
        {BitButtonKind::Ok, "OK", mrOk, true, false, true},
        {BitButtonKind::Cancel, "Abbruch", mrCancel, false, true, true},
    };
    shown_form();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // The button is used without a form here: caption, result, roles and picture come from the
        // kind given to the constructor.
        BitButton b(c.kind);
        EXPECT_EQ(b.caption(), c.caption);
        EXPECT_EQ(b.modal_result(), c.result);
        EXPECT_EQ(b.is_default_button(), c.is_default);
        EXPECT_EQ(b.is_cancel_button(), c.is_cancel);
        EXPECT_EQ(b.glyph() != nullptr, c.has_glyph);
    }
    // A caption of its own keeps the kind's picture and result.
    BitButton install(BitButtonKind::Ok);
    install.set_caption("Installieren");
    EXPECT_EQ(install.modal_result(), mrOk);
    EXPECT_NE(install.glyph(), nullptr);
}

TEST_F(Buttons, BitButtonPlacesItsPictureByLayoutMarginAndSpacing) {
    shown_form();
    BitButton b(BitButtonKind::Ok); // a 16 x 16 picture
    const Rect content = Rect::from_size(0, 0, 100, 40);
    const Size text{30, 14};
    auto p = b.place(content, text);
    // Picture, gap and text make 16 + 4 + 30 = 50, so the group starts at (100 - 50) / 2 = 25 and
    // the text at 25 + 16 + 4 = 45. Vertically the picture sits at (40 - 16) / 2 = 12.
    EXPECT_EQ(p.glyph, Rect::from_size(25, 12, 16, 16)) << "centred as a group";
    EXPECT_EQ(p.text.left, 45);
    b.set_layout(GlyphLayout::Right);
    b.set_margin(5);
    p = b.place(content, text);
    // The margin of 5 is now kept from the right edge: the picture spans 79 to 95, and the text
    // ends 4 before it, at 75.
    EXPECT_EQ(p.glyph.left, 79);
    EXPECT_EQ(p.text.right, 75);
    b.set_layout(GlyphLayout::Top);
    b.set_margin(-1);
    b.set_spacing(-1);
    p = b.place(content, text);
    // With margin and spacing both -1 the free height is shared out: 40 - 16 - 14 = 10 over three
    // gaps gives 3. The picture starts at 3 and the text at 3 + 16 + 3 = 22.
    EXPECT_EQ(p.glyph.top, 3);
    EXPECT_EQ(p.text.top, 22);
    EXPECT_EQ(p.text.left, 35);
}

TEST_F(Buttons, CheckBoxTogglesByClickSpaceAndMnemonic) {
    Form& f = shown_form();
    auto& box = f.add<CheckBox>();
    box.set_bounds(10, 10, 100, 17);
    box.set_caption("&Sound");
    auto& other = f.add<CheckBox>();
    other.set_bounds(10, 40, 100, 17);
    other.set_caption("&Anderes");
    int clicks = 0;
    box.on_click = [&](Window&) { ++clicks; };
    run();

    input().click(at(box, 5, 8));
    run();
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(box.focused());
    // Space reaches the box because the click gave it the focus. The blank that follows as text
    // must not toggle it a second time.
    input().key(keys::Space);
    input().text(" ");
    run();
    EXPECT_FALSE(box.checked());
    input().key('S', shift::Alt);
    run();
    EXPECT_TRUE(box.checked());
    // Click, Space and Alt+S count once each, so user input runs the handler whichever way it
    // comes.
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(other.checked());

    box.set_checked(false); // from the program: no handler
    EXPECT_EQ(clicks, 3);
    box.set_enabled(false);
    input().click(at(box, 5, 8));
    run();
    EXPECT_FALSE(box.checked());
}

} // namespace
} // namespace ui_test
