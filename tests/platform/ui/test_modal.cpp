/*
 * Runs modal dialogs, message boxes and the error box on the headless screen and checks what they
 * return, which forms get input meanwhile and what state they leave behind. A modal call does not
 * return until its form closes, so most tests first install a script. It is called from inside the
 * loop with the modal form, or null without one, and queues the keys and clicks that end it. What
 * the script noted is then checked after the call.
 */
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/message_box.h"
#include "ui_fixture.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace ui_test {
namespace {

class Modal : public UiTest {
  protected:
    void SetUp() override {
        // The error box takes this title as its caption, which a test below compares.
        app().set_title("Testspiel");
        Form& m = shown_form(Rect::from_size(100, 100, 400, 300));
        main = &m;
        m.on_mouse_down = [this](Window&, const MouseEvent&) { ++main_clicks; };
        m.on_key_down = [this](Window&, KeyEvent&) { ++main_keys; };
        // Created second, because the first form made is the main form, and left hidden, because
        // show_modal throws for a visible one.
        Form& d = app().create_form<Form>();
        d.set_border_style(BorderStyle::Dialog);
        d.set_caption("Dialog");
        d.set_bounds(200, 150, 200, 120);
        Button& b = d.add<Button>();
        b.set_caption("OK");
        b.set_bounds(10, 10, 80, 26);
        b.set_modal_result(mrOk);
        b.set_default(true);
        dialog = &d;
        ok = &b;
    }

    Form* main = nullptr;
    Form* dialog = nullptr;
    Button* ok = nullptr;
    // Counted by the handlers from SetUp; a test that puts its own handler on the main form
    // bypasses them.
    int main_clicks = 0, main_keys = 0;
};

TEST_F(Modal, ReturnsTheButtonsResultWhileTheMainWindowGetsNoInput) {
    bool main_painted = false;
    input().set_script([&](const Form* modal) {
        ASSERT_EQ(modal, dialog);
        ASSERT_TRUE(dialog->active());
        // Hooked up only once the dialog is open, so an earlier paint of the main form cannot set
        // the flag.
        main->on_paint = [&](Window&) { main_painted = true; };
        main->invalidate();
        // The main form spans x 100 to 500 and the dialog 200 to 400, so client x 5 falls left of
        // the dialog.
        input().click(at(*main, 5, 5)); // outside the dialog: ignored
        input().click(at(*ok, 3, 3));
        // The script drops itself so that its clicks are queued only once.
        input().set_script({});
    });
    EXPECT_EQ(dialog->show_modal(), mrOk);
    EXPECT_EQ(main_clicks, 0);
    EXPECT_TRUE(main_painted);
    EXPECT_FALSE(dialog->visible());
    EXPECT_TRUE(main->active());
}

TEST_F(Modal, EnterPressesTheDefaultButtonEscAndCloseCancel) {
    struct Case {
        const char* what;
        std::function<void()> queue;
        int result;
    };
    const Case cases[] = {
        {"Enter", [&] { input().key(keys::Return); }, mrOk},
        {"Esc", [&] { input().key(keys::Escape); }, mrCancel},
        {"Alt+F4", [&] { input().key(keys::F4, shift::Alt); }, mrCancel},
        {"system box",
         [&] {
             // The box is given in the form's own pixels; adding the dialog's position, 200 and
             // 150, turns it into the screen coordinates that the input takes.
             const Rect sb = dialog->system_box_rect().offset(dialog->left(), dialog->top());
             input().double_click({sb.left + 3, sb.top + 3});
         },
         mrCancel},
    };
    // The cases share one dialog, so each needs the one before to have hidden it again.
    for (const Case& c : cases) {
        input().set_script([&](const Form*) {
            c.queue();
            input().set_script({});
        });
        EXPECT_EQ(dialog->show_modal(), c.result) << c.what;
        EXPECT_EQ(main_keys, 0) << c.what;
        EXPECT_FALSE(dialog->visible()) << c.what;
        EXPECT_FALSE(app().terminated()) << c.what;
    }
}

// With no script and nothing queued the display throws out of the loop; the checks then show that
// show_modal undoes its state on an exception as well.
TEST_F(Modal, ALoopWithoutInputFailsInsteadOfHanging) {
    EXPECT_THROW(dialog->show_modal(), InputExhausted);
    EXPECT_FALSE(dialog->visible());
    EXPECT_TRUE(scr().modal_stack().empty());
    EXPECT_TRUE(main->active());
}

TEST_F(Modal, ShowingAVisibleFormModallyIsRefused) {
    dialog->show();
    EXPECT_THROW(dialog->show_modal(), std::logic_error);
}

TEST_F(Modal, AnExceptionInAHandlerShowsTheErrorBoxAndTheLoopGoesOn) {
    int handled = 0;
    // The x position picks the outcome: the click at 10 throws, the later one at 100 is counted,
    // so handled ends at 1.
    main->on_mouse_down = [&](Window&, const MouseEvent& e) {
        if (e.x < 50) throw std::runtime_error("Datei nicht gefunden");
        ++handled;
    };
    std::string box_caption, box_text;
    input().set_script([&](const Form* modal) {
        ASSERT_NE(modal, nullptr);
        box_caption = modal->caption();
        for (const auto& c : modal->children())
            if (c->name == "Text") box_text = c->caption();
        input().key(keys::Return);
        input().click(at(*main, 100, 10)); // the next event after the box
        input().set_script({});
    });
    input().click(at(*main, 10, 10)); // throws
    run();
    EXPECT_EQ(box_caption, "Testspiel");
    // The box adds the full stop; the exception's text has none.
    EXPECT_EQ(box_text, "Datei nicht gefunden.");
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(main->active());
}

TEST_F(Modal, AnErrorInTheCreationHandlerLeavesTheFormCreated) {
    struct Failing : Form {
        Failing() {
            // Set in the constructor, so the handler is in place when create_form calls it.
            on_create = [](Window&) { throw std::runtime_error("Klang fehlt"); };
        }
    };
    int boxes = 0;
    input().set_script([&](const Form* modal) {
        // The comma keeps both actions under the if, so a call without a box neither counts nor
        // presses a key.
        if (modal) ++boxes, input().key(keys::Return);
    });
    Failing& f = app().create_form<Failing>();
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(f.visible());
}

TEST_F(Modal, MessageBoxShowsCaptionTextAndOk) {
    std::string caption;
    BorderStyle style = BorderStyle::None;
    int middle = 0;
    input().set_script([&](const Form* modal) {
        ASSERT_NE(modal, nullptr);
        caption = modal->caption();
        style = modal->border_style();
        // Halving may round: a box 301 wide would start at 361 and give 511, hence the tolerance
        // of 1 around 512.
        middle = modal->left() + modal->width() / 2;
        shot("message_box.png");
        input().key(keys::Space); // the focused OK button
    });
    EXPECT_EQ(message_box("Das Spiel wurde erfolgreich installiert.", "Installation beendet."),
              IDOK);
    EXPECT_EQ(caption, "Installation beendet.");
    EXPECT_EQ(style, BorderStyle::Dialog);
    EXPECT_NEAR(middle, 512, 1); // centred on the screen
    ASSERT_FALSE(input().announced().empty());
    EXPECT_EQ(input().announced().back(),
              "Installation beendet. Das Spiel wurde erfolgreich installiert.")
        << "a screen reader hears the caption and the text as the box opens";
}

// A question's answer: its default by Enter, no by Escape, either by its letter.
TEST_F(Modal, AQuestionIsAnsweredYesOrNo) {
    struct Case {
        const char* what;
        unsigned flags;
        int key;
        unsigned shift;
        int answer;
    };
    // The letter cases make the other button the default, so a letter that merely pressed the
    // default would give the wrong answer.
    const Case cases[] = {
        {"Enter, yes the default", MB_YESNO, keys::Return, 0, IDYES},
        {"Enter, no the default", MB_YESNO | MB_DEFBUTTON2, keys::Return, 0, IDNO},
        {"Escape", MB_YESNO, keys::Escape, 0, IDNO},
        {"Alt+J", MB_YESNO | MB_DEFBUTTON2, 'J', shift::Alt, IDYES},
        {"Alt+N", MB_YESNO | MB_ICONQUESTION, 'N', shift::Alt, IDNO},
    };
    for (const Case& c : cases) {
        std::vector<std::string> buttons;
        input().set_script([&](const Form* modal) {
            if (!modal) return;
            for (const auto& child : modal->children())
                if (child->name != "Text") buttons.push_back(child->caption());
            input().key(c.key, c.shift);
        });
        EXPECT_EQ(message_box("Sollen auch Ihre Einstellungen gelöscht werden?", "Frage", c.flags),
                  c.answer)
            << c.what;
        // Also fails if the script ran twice with the box open, since the captions would then be
        // listed twice.
        EXPECT_EQ(buttons, (std::vector<std::string>{"&Ja", "&Nein"})) << c.what;
        // The script refers to this round's buttons, so it must go before they do.
        input().set_script({});
    }
}

TEST_F(Modal, ClosingTheMainFormEndsTheApplication) {
    int closes = 0;
    main->on_close = [&](Window&, CloseAction&) { ++closes; };
    input().close(); // the host window
    app().run();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(app().terminated());
    EXPECT_FALSE(main->visible());
}

// F1 asks the program for the active form's help topic: in the main form, in a modal dialog, and
// with a menu open, which it closes. Shift, Alt or Ctrl with it ask for nothing.
TEST_F(Modal, F1AsksForTheTopicOfTheFormInFront) {
    std::vector<long> asked;
    app().on_help = [&](long topic) { asked.push_back(topic); };
    main->help_context = 3;
    dialog->help_context = 7;
    MenuItem& menu = main->menu().add("&Spiel");
    menu.add("&Neu", {});
    main->menu().changed();
    run();
    input().key(keys::F1);
    input().key(keys::F1, shift::Shift);
    input().key(keys::F1, shift::Ctrl);
    // Opens the menu by its letter, so the next F1 arrives with a menu open.
    input().key('S', shift::Alt);
    input().key(keys::F1);
    run();
    EXPECT_FALSE(scr().menus().active());
    input().set_script([&](const Form* modal) {
        if (!modal) return;
        input().key(keys::F1);
        input().key(keys::Escape);
    });
    dialog->show_modal();
    // The main form's 3 comes from the plain F1 and the one in the menu, the 7 from the dialog;
    // Shift and Ctrl add nothing.
    EXPECT_EQ(asked, (std::vector<long>{3, 3, 7}));
    // The handler refers to the local list and must not outlive it.
    app().on_help = {};
}

// A form of a task of its own (the help's) takes input while a dialog of the program runs
// modally and comes to the front when clicked, as the dialog does; its own modal dialog blocks
// it, not the program's dialog, and when it closes the dialog has its turn again.
TEST_F(Modal, AFormOfASeparateTaskTakesInputBesideAModalDialog) {
    Form& help = app().create_form<Form>();
    help.separate_task = true;
    help.set_bounds(500, 300, 300, 200);
    int help_clicks = 0;
    help.on_mouse_down = [&](Window&, const MouseEvent&) { ++help_clicks; };
    Form& search = app().create_form<Form>();
    search.separate_task = true;
    search.set_bounds(600, 100, 100, 80);
    // Grows by one with each call that has a modal form, and its size selects the next step.
    std::vector<const Form*> waited;
    input().set_script([&](const Form* modal) {
        if (!modal) return;
        waited.push_back(modal);
        if (waited.size() == 1) {
            help.show();
            input().click(at(help, 5, 5));
        } else if (waited.size() == 2) {
            EXPECT_EQ(scr().forms().back(), &help) << "above the dialog";
            // Client x 150 is right of the OK button, which ends at 90, so the click raises the
            // dialog without closing it.
            input().click(at(*dialog, 150, 5));
        } else if (waited.size() == 3) {
            EXPECT_EQ(scr().forms().back(), dialog);
            // Starts a second loop inside the script, which is entered again with search; its
            // Escape lets this call return and the dialog's loop go on.
            search.show_modal();
        } else if (modal == &search) {
            EXPECT_FALSE(scr().accepts_input(help)) << "its own dialog blocks the help";
            EXPECT_TRUE(scr().accepts_input(*dialog)) << "the program's dialog it does not";
            EXPECT_FALSE(scr().accepts_input(*main));
            input().key(keys::Escape);
        } else {
            help.close();
            EXPECT_EQ(scr().active_form(), dialog) << "the dialog has its turn again";
            input().key(keys::Return);
        }
    });
    EXPECT_EQ(dialog->show_modal(), mrOk);
    EXPECT_EQ(help_clicks, 1);
    EXPECT_EQ(main_clicks, 0);
    EXPECT_EQ(std::count(waited.begin(), waited.end(), &search), 1);
}

} // namespace
} // namespace ui_test
