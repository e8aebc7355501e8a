/*
 * Queues mouse and key events through input(), lets run() deliver them, then compares what the
 * handlers logged or where the windows ended up. The handlers write into a shared log or counter,
 * so an expected list also fixes the order of delivery. Points come either from at(), which takes
 * a window's own coordinates, or from a rectangle moved by the form's left and top to screen
 * coordinates. State is read after run(), because a queued event has had no effect before it.
 */
#include "platform/gfx/canvas.h"
#include "platform/ui/button.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu.h"
#include "platform/ui/menu_tracker.h"
#include "ui_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace ui_test {
namespace {

// One Recorder bound to several windows gives a single log in order of delivery. The handlers keep
// its address, so it must stay in place and alive as long as events can reach those windows.
struct Recorder {
    std::vector<std::string> log;
    // Replaces the window's three mouse handlers, so any set earlier are lost. The name is copied
    // into each handler, as the argument may be a temporary.
    void bind(Window& w, const std::string& name) {
        w.on_mouse_down = [this, name](Window&, const MouseEvent& e) {
            log.push_back(name + " down " + std::to_string(e.x) + "," + std::to_string(e.y));
        };
        w.on_mouse_move = [this, name](Window&, const MouseEvent& e) {
            log.push_back(name + " move " + std::to_string(e.x) + "," + std::to_string(e.y));
        };
        w.on_mouse_up = [this, name](Window&, const MouseEvent& e) {
            log.push_back(name + " up " + std::to_string(e.x) + "," + std::to_string(e.y));
        };
    }
};

class Input : public UiTest {};

// The pressed window gets the later mouse events until the button is up, wherever the pointer
// goes. a begins at x 10 and b at x 100, so the point 5,5 of b is 105,15 in the form and reaches a
// as 95,5. The last move follows the release and goes to b.
TEST_F(Input, APressCapturesTheMouseUntilRelease) {
    Form& f = shown_form();
    Window& a = f.add<Window>();
    a.set_bounds(10, 10, 50, 50);
    Window& b = f.add<Window>(Window::Kind::Graphic); // graphic controls get events too
    b.set_bounds(100, 10, 50, 50);
    Recorder r;
    r.bind(a, "a");
    r.bind(b, "b");
    input().mouse_down(at(a, 5, 5));
    input().move(at(b, 5, 5));
    input().mouse_up(at(b, 5, 5));
    input().move(at(b, 6, 6));
    run();
    EXPECT_EQ(r.log,
              (std::vector<std::string>{"a down 5,5", "a move 95,5", "a up 95,5", "b move 6,6"}));
}

// Capture set by hand works without a pressed button: 200,100 in the form reaches a as 190,90,
// since a lies at 10,10.
TEST_F(Input, ExplicitCaptureTakesEveryMouseEvent) {
    Form& f = shown_form();
    Window& a = f.add<Window>();
    a.set_bounds(10, 10, 50, 50);
    Recorder r;
    r.bind(a, "a");
    r.bind(f, "form");
    scr().set_capture(&a);
    input().move(at(f, 200, 100));
    run();
    // The run() before this is needed: the queued move is routed by the capture in force when it
    // is delivered.
    scr().release_capture();
    input().move(at(f, 200, 100));
    run();
    EXPECT_EQ(r.log, (std::vector<std::string>{"a move 190,90", "form move 200,100"}));
}

TEST_F(Input, ClickGoesToTheDeepestControlAndRaisesOnClick) {
    Form& f = shown_form();
    Window& panel = f.add<Window>();
    panel.set_bounds(10, 10, 100, 100);
    Window& box = panel.add<Window>(Window::Kind::Graphic);
    // Covers 0 to 98 each way and leaves a strip one pixel wide at the panel's right and bottom,
    // so 99,99 belongs to the panel alone.
    box.set_bounds(0, 0, 99, 99);
    int box_clicks = 0, panel_clicks = 0;
    box.on_click = [&](Window&) { ++box_clicks; };
    panel.on_click = [&](Window&) { ++panel_clicks; };
    input().click(at(box, 20, 20));
    input().click(at(panel, 99, 99)); // outside the box
    run();
    EXPECT_EQ(box_clicks, 1);
    EXPECT_EQ(panel_clicks, 1);
}

// Activation changes hands in pairs, the old form's deactivate before the new form's activate.
// Showing two gives the first pair, the click on one the second; the second click and the hiding
// of the inactive two add nothing.
TEST_F(Input, ActivationEventsFollowClicksAndShowing) {
    std::vector<std::string> log;
    Form& one = shown_form(Rect::from_size(10, 10, 300, 200));
    // Set after the form is shown, so its first activation is not in the log.
    one.on_activate = [&](Window&) { log.push_back("one on"); };
    one.on_deactivate = [&](Window&) { log.push_back("one off"); };
    Form& two = app().create_form<Form>();
    two.set_bounds(400, 10, 300, 200);
    two.on_activate = [&](Window&) { log.push_back("two on"); };
    two.on_deactivate = [&](Window&) { log.push_back("two off"); };
    two.show();
    input().click(at(one, 10, 10));
    input().click(at(one, 20, 20)); // already active
    run();
    two.hide();
    EXPECT_EQ(log, (std::vector<std::string>{"one off", "two on", "two off", "one on"}));
    EXPECT_TRUE(one.active());
    // Being activated moves the form to the end of forms(), although it was created first.
    EXPECT_EQ(scr().forms().back(), &one);
}

// A form at 100,100 whose menu bar has two drop-downs. Each command logs a word of its own, so a
// test can tell which one ran and how often.
class Menus : public UiTest {
  protected:
    void SetUp() override {
        Form& f = shown_form(Rect::from_size(100, 100, 400, 300));
        form = &f;
        MainMenu& m = f.menu();
        MenuItem& spiel = m.add("&Spiel");
        spiel.add("&Neues Spiel", [this](MenuItem&) { log.push_back("neu"); });
        spiel.add("&Spiel abbrechen", [this](MenuItem&) { log.push_back("abbrechen"); });
        spiel.add_separator();
        spiel.add("&Beenden", [this](MenuItem&) { log.push_back("beenden"); });
        MenuItem& opt = m.add("&Optionen");
        opt.add("&Einstellen", [this](MenuItem&) { log.push_back("einstellen"); });
        run();
    }
    // Gives a screen point 5 pixels inside bar item i. The bar's rectangle counts from the form's
    // outer corner and the slots count from the bar's, hence the two offsets. The layout uses the
    // bar's real width so that wrapping matches the screen. Nothing checks i.
    Point bar_item(int i) {
        const Rect bar = form->menu_bar_rect().offset(form->left(), form->top());
        const auto slots = layout_menu_bar(*form->main_menu(), bar.width());
        const Rect r = slots[static_cast<std::size_t>(i)].rect.offset(bar.left, bar.top);
        return {r.left + 5, r.top + 5};
    }
    // Reads the popup as it is now, with rectangles already in screen coordinates. The events that
    // open the drop-down must have been run before the call, not just queued, and i must lie
    // within its entries.
    Point popup_item(int i) {
        const Rect r = scr().menus().popup_items()[static_cast<std::size_t>(i)].second;
        return {r.left + 5, r.top + 5};
    }
    Form* form = nullptr;
    std::vector<std::string> log;
};

// Alt+S opens Spiel with its first entry selected. The first Down goes to the second entry, the
// next one skips the separator and lands on Beenden.
TEST_F(Menus, KeyboardOpensWalksAndRuns) {
    input().key('S', shift::Alt);
    input().key(keys::Down);
    input().key(keys::Down); // over the separator's neighbour
    input().key(keys::Return);
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"beenden"}));
    EXPECT_FALSE(scr().menus().active());

    // Alt alone selects the bar; Right moves on; Enter opens, a letter runs.
    input().key(keys::Menu);
    // The bar starts with its first item selected, so a single Right reaches Optionen.
    input().key(keys::Right);
    input().key(keys::Return);
    input().key('E');
    run();
    EXPECT_EQ(log.back(), "einstellen");

    // Esc closes the drop-down first, then leaves the bar.
    input().key('S', shift::Alt);
    input().key(keys::Escape);
    run();
    EXPECT_TRUE(scr().menus().active());
    EXPECT_FALSE(scr().menus().open());
    input().key(keys::Escape);
    run();
    EXPECT_FALSE(scr().menus().active());
    // Still the two commands from above: Escape runs nothing.
    EXPECT_EQ(log.size(), 2u);
}

// With key_preview the form's handlers see a key before the focused control; what they swallow
// goes no further, the rest goes on as before; while a menu is open the menu takes every key.
TEST_F(Menus, TheFormsKeyPreviewComesBeforeTheFocusedControl) {
    Button& eins = form->add<Button>();
    // Gives the button the mnemonic 1, which typed text can reach while los holds the focus.
    eins.set_caption("&1");
    eins.set_bounds(10, 10, 80, 24);
    Button& los = form->add<Button>();
    los.set_caption("Los");
    los.set_bounds(10, 40, 80, 24);
    eins.on_click = [this](Window&) { log.push_back("eins"); };
    los.on_click = [this](Window&) { log.push_back("los"); };
    // Space and Return do not show up here: the focused button takes them as a click first, so the
    // lists below hold "los" and not "los 32".
    los.on_key_down = [this](Window&, KeyEvent& e) {
        log.push_back("los " + std::to_string(e.key));
    };
    los.set_focus();
    const int schlucken = keys::Space;
    form->on_key_down = [&](Window&, KeyEvent& e) {
        log.push_back("form " + std::to_string(e.key));
        // A key set to 0 counts as swallowed. The text that belongs to it is dropped too, which is
        // why no "form typed 32" is expected below.
        if (e.key == schlucken) e.key = 0;
    };
    form->on_key_up = [this](Window&, KeyEvent& e) {
        log.push_back("form up " + std::to_string(e.key));
    };
    form->on_key_press = [this](Window&, char32_t& ch) {
        log.push_back("form typed " + std::to_string(ch));
        // The character comes by reference, and 0 swallows it as it does a key.
        if (ch == U'1') ch = 0;
    };
    // Sends one keystroke as key down, the text it makes, then key up. The text is left out for
    // keys that make none, such as Return.
    auto druecken = [this](int key, const char* text = nullptr) {
        input().key_down(key);
        if (text) input().text(text);
        input().key_up(key);
        run();
    };

    druecken(keys::Space, " ");
    druecken('1', "1");
    // 49 is the code of 1. The key goes to los, which has no use for it, and the text then finds
    // the mnemonic of eins.
    EXPECT_EQ(log, (std::vector<std::string>{"los", "los 49", "eins"})) << "without the preview";
    log.clear();
    form->key_preview = true;
    druecken(keys::Space, " ");
    EXPECT_EQ(log, (std::vector<std::string>{"form 32", "form up 32"})) << "swallowed: no click";
    log.clear();
    druecken('1', "1");
    EXPECT_EQ(log, (std::vector<std::string>{"form 49", "los 49", "form typed 49", "form up 49"}))
        << "the text swallowed: no mnemonic";
    log.clear();
    druecken('2', "2");
    druecken(keys::Return);
    // Nothing is swallowed here. The 2 passes the form and los without finding a mnemonic; Return,
    // code 13, still clicks the focused los between the form's two handlers.
    EXPECT_EQ(log, (std::vector<std::string>{"form 50", "los 50", "form typed 50", "form up 50",
                                             "form 13", "los", "form up 13"}));
    log.clear();
    // A key without a code of its own (a "+" on many keyboards) types without going down; the
    // key swallowed before it does not swallow its text.
    input().key(keys::Space);
    input().text("+");
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"form 32", "form up 32", "form typed 43"}));
    log.clear();
    input().key('S', shift::Alt);
    input().key(keys::Down);
    input().key(keys::Escape);
    input().key(keys::Escape);
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"form up 27"}))
        << "only the release of the Escape that closed the menu";
}

TEST_F(Menus, MouseOpensAndRuns) {
    input().click(bar_item(0));
    run();
    ASSERT_TRUE(scr().menus().open());
    shot("menu_open.png");
    input().move(bar_item(1)); // switches to the other drop-down
    // popup_item() below needs the new drop-down in place, so the move has to be delivered first.
    run();
    EXPECT_EQ(scr().menus().popup_menu(), form->main_menu()->items()[1].get());
    input().click(popup_item(0));
    run();
    EXPECT_EQ(log, (std::vector<std::string>{"einstellen"}));
    // A click elsewhere closes the menu without running anything.
    input().click(bar_item(0));
    input().click(at(*form, 200, 200));
    run();
    EXPECT_FALSE(scr().menus().active());
    EXPECT_EQ(log.size(), 1u);
}

// The click that closes a menu is used up by doing so. The handler sits on mouse down, so even a
// press passed on without its release would be counted.
TEST_F(Menus, TheClientAreaGetsNoClickThatClosedTheMenu) {
    int clicks = 0;
    form->on_mouse_down = [&](Window&, const MouseEvent&) { ++clicks; };
    input().click(bar_item(0));
    input().click(at(*form, 200, 200));
    run();
    EXPECT_EQ(clicks, 0);
}

// Caption and shortcut text are joined so that one list checks both, as in "&SchließenAlt+F4". A
// separator is an item with the caption "-", and hidden items are passed over.
TEST_F(Menus, SystemMenuHasTheGermanEntries) {
    std::vector<std::string> captions;
    for (const auto& item : form->system_menu().items())
        if (item->visible) captions.push_back(item->caption + item->shortcut_text);
    EXPECT_EQ(captions,
              (std::vector<std::string>{"&Wiederherstellen", "&Verschieben", "&Größe ändern",
                                        "Mi&nimieren", "Ma&ximieren", "-", "&SchließenAlt+F4"}));
    // Comes after the list was read, so the captions above are those of a form with its default
    // icons.
    form->set_border_icons({true, true, false});
    input().key(keys::Space, shift::Alt);
    run();
    ASSERT_TRUE(scr().menus().open());
    shot("system_menu.png");
    input().key('S'); // Schließen
    run();
    // The closed form is the application's only one here, so the program ends with it.
    EXPECT_TRUE(app().terminated());
}

class Frames : public UiTest {};

// During the drag the form keeps its size and tracking() holds the outline. The corner moves by
// 30,40, so 300 by 200 becomes 330 by 240 on release, reported by a single on_resize however many
// moves came before.
TEST_F(Frames, SizingDrawsAnOutlineAndAppliesOneSizeChangeOnRelease) {
    Form& f = shown_form(Rect::from_size(100, 100, 300, 200));
    std::vector<Size> sizes;
    f.on_resize = [&](Window& w) { sizes.push_back({w.width(), w.height()}); };
    // The right and bottom of a Rect lie one past the last pixel, so 398,298 is a point on the 4
    // pixel frame.
    const Point corner{f.bounds().right - 2, f.bounds().bottom - 2};
    input().mouse_down(corner);
    input().move({corner.x + 10, corner.y + 10});
    input().move({corner.x + 30, corner.y + 40});
    run();
    EXPECT_TRUE(sizes.empty());
    EXPECT_EQ(scr().tracking().outline(), Rect::from_size(100, 100, 330, 240));
    EXPECT_EQ(f.width(), 300);
    input().mouse_up({corner.x + 30, corner.y + 40});
    run();
    EXPECT_EQ(sizes, (std::vector<Size>{{330, 240}}));
    EXPECT_EQ(f.bounds(), Rect::from_size(100, 100, 330, 240));

    // Moving by the caption keeps the size and sends no size change.
    input().mouse_down({150, 110});
    // The press at 150,110 was in the caption, which lies below the 4 pixel frame of a form
    // starting at row 100. The pointer goes 20 each way, and so does the form.
    input().move({170, 130});
    input().mouse_up({170, 130});
    run();
    EXPECT_EQ(f.bounds(), Rect::from_size(120, 120, 330, 240));
    EXPECT_EQ(sizes.size(), 1u);
}

TEST_F(Frames, MovingAndSizingStopWhereThePointerMeetsTheScreensEdge) {
    // The host's pointer may leave the host window while a button is held; the desktop's
    // could not leave the screen, so the frame follows it only to the edge.
    struct Case {
        const char* what;
        Point press, release;
        Rect bounds;
    };
    // The pointer is held to 0 to 1023 and 0 to 767, and the frame follows that distance. Up and
    // left it goes from 150,110 to 0,0, so 100,100 becomes -50,-10. At the lower right corner 1023
    // - 398 = 625 is added to the width, giving 925, and 767 - 298 = 469 to the height, giving
    // 669. At the upper left corner 101 is added to both sizes and the form starts at -1,-1.
    const Case cases[] = {
        {"caption up and left", {150, 110}, {-400, -300}, Rect::from_size(-50, -10, 300, 200)},
        {"caption down and right", {150, 110}, {2000, 2000}, Rect::from_size(973, 757, 300, 200)},
        {"lower right corner", {398, 298}, {3000, 3000}, Rect::from_size(100, 100, 925, 669)},
        {"upper left corner", {101, 101}, {-50, -50}, Rect::from_size(-1, -1, 401, 301)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form& f = shown_form(Rect::from_size(100, 100, 300, 200));
        input().mouse_down(c.press);
        // The halfway point is off the screen in each case, so the limit has to hold over repeated
        // moves, not just for the last one.
        input().move({c.release.x / 2, c.release.y / 2});
        input().move(c.release);
        input().mouse_up(c.release);
        run();
        EXPECT_EQ(f.bounds(), c.bounds);
        // Clears the place for the next case, which puts its own form there.
        f.hide();
    }
}

// The middle of the caption is what stops at row 0, so its upper half ends up above the screen
// while the rest can still be grabbed.
TEST_F(Frames, MovingByKeyboardKeepsTheCaptionOnTheScreen) {
    Form& f = shown_form(Rect::from_size(100, 100, 300, 200));
    input().key(keys::Space, shift::Alt);
    input().key('V'); // Verschieben
    for (int i = 0; i < 40; ++i) input().key(keys::Up);
    // Return ends the mode and keeps the new place.
    input().key(keys::Return);
    run();
    const Rect cap = f.caption_rect();
    EXPECT_EQ(f.top() + (cap.top + cap.bottom) / 2, 0);
    EXPECT_EQ(f.left(), 100);

    // Sizing by keys: the first arrow takes the edge, which then stops at the screen's edge.
    f.set_bounds(Rect::from_size(100, 100, 300, 200));
    input().key(keys::Space, shift::Alt);
    input().key('G'); // Größe ändern
    for (int i = 0; i < 40; ++i) input().key(keys::Left);
    input().key(keys::Return);
    run();
    // The left edge was pushed to 0 while the right one stayed at 400: the form grew and did not
    // move.
    EXPECT_EQ(f.bounds(), Rect(0, 100, 400, 300));
}

// A minimised form comes back with the bounds it had, so on_resize has nothing to report either
// way. The double click on the icon also activates the form.
TEST_F(Frames, MinimisingAndRestoringSendNoSizeChange) {
    Form& f = shown_form(Rect::from_size(100, 100, 300, 200));
    f.set_border_icons({true, true, false});
    int resizes = 0;
    f.on_resize = [&](Window&) { ++resizes; };
    const Rect min = f.minimize_box_rect().offset(f.left(), f.top());
    input().click({min.left + 5, min.top + 5});
    run();
    EXPECT_EQ(f.window_state(), WindowState::Minimized);
    // 150,150 was inside the form: once minimised it is no longer found at its old place.
    EXPECT_FALSE(scr().form_at({150, 150}));
    shot("minimised.png");
    const Rect icon = scr().icon_rect(f);
    input().double_click({icon.left + 30, icon.top + 10});
    run();
    EXPECT_EQ(f.window_state(), WindowState::Normal);
    EXPECT_EQ(f.bounds(), Rect::from_size(100, 100, 300, 200));
    EXPECT_EQ(resizes, 0);
    EXPECT_TRUE(f.active());
}

// The white pixels of a title, drawn as the desktop draws icon titles but with room below.
int white_pixels_of_title(const std::string& caption, int width, platform::gfx::Pixel ground) {
    platform::gfx::Surface s(width, 200, ground);
    platform::gfx::Canvas c(s);
    c.font = menu_font();
    // Font, colour and flags must match the icon titles, and width must be that of the slot, as it
    // decides where the words wrap.
    c.font.bold = false;
    c.font.color = platform::gfx::colors::White;
    c.draw_text({0, 0, width, 200}, caption,
                platform::gfx::text::Center | platform::gfx::text::WordBreak |
                    platform::gfx::text::NoPrefix);
    const std::vector<platform::gfx::Pixel> pixels = s.pixels();
    // Counts pure white only, as does the count taken from the screen, so the two can be compared.
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), 0xFFFFFFu));
}

TEST_F(Frames, EveryLineOfAnIconsTitleShows) {
    Form& main = shown_form();
    Form& f = shown_form(Rect::from_size(300, 300, 200, 100));
    f.set_caption("Denko Maxidrall");
    f.set_window_state(WindowState::Minimized);
    run();
    // Minimising f passes activation to main, so the icon examined below is an inactive one.
    EXPECT_TRUE(main.active());
    const Rect slot = scr().icon_rect(f);
    ASSERT_FALSE(slot.empty());
    EXPECT_LE(slot.bottom, scr().height());
    shot("icon_title.png");
    // Below the picture the slot holds the whole title: as many white pixels as the title
    // drawn with room to spare.
    const platform::gfx::Surface& frame = scr().frame();
    // The comparison binds tighter than +=, so each white pixel adds 1. The scan runs to the
    // bottom of the screen and not just to slot.bottom.
    int white = 0;
    for (int y = slot.top + 36; y < scr().height(); ++y)
        for (int x = slot.left; x < slot.right; ++x) white += frame.at(x, y) == 0xFFFFFFu;
    const platform::gfx::Pixel ground =
        platform::gfx::to_pixel(platform::gfx::sys_color(platform::gfx::SysColor::Background));
    const int whole = white_pixels_of_title("Denko Maxidrall", slot.width(), ground);
    // Without this, a title missing in both places would match as 0 and 0.
    EXPECT_GT(whole, 0);
    // Counts are compared, not positions, so it does not matter how far down the slot the title
    // starts.
    EXPECT_EQ(white, whole);
}

// active_icon() is null while a normal form is active; otherwise it names the minimised form that
// gets the keys. The steps build on each other, each starting from the activation the last one
// left.
TEST_F(Frames, TheActiveIconTakesTheWindowsKeys) {
    Form& main = shown_form();
    Form& other = shown_form(Rect::from_size(500, 100, 200, 100));
    other.set_border_icons({true, true, false});
    other.set_window_state(WindowState::Minimized);
    run();
    // Another window took over: the keys are still its.
    EXPECT_EQ(scr().active_icon(), nullptr);
    EXPECT_TRUE(main.active());

    // A click makes the icon active and opens its menu; Esc closes the menu, the icon stays
    // active, and Alt+Space opens the menu again.
    const Rect icon = scr().icon_rect(other);
    input().click({icon.left + 38, icon.top + 10});
    input().key(keys::Escape);
    run();
    EXPECT_EQ(scr().active_icon(), &other);
    EXPECT_FALSE(main.active());
    EXPECT_FALSE(scr().menus().active());
    input().key(keys::Space, shift::Alt);
    run();
    EXPECT_TRUE(scr().menus().open());
    // The menu is that of the icon's form, although main is still open as a window.
    EXPECT_EQ(scr().menus().form(), &other);
    shot("icon_menu.png");
    input().key(keys::Escape);
    input().key(keys::Escape);

    // Alt+F4 closes the icon's window, not the other one.
    input().key(keys::F4, shift::Alt);
    run();
    EXPECT_FALSE(other.visible());
    EXPECT_TRUE(main.visible());
    EXPECT_FALSE(app().terminated());

    // The only window minimised keeps its icon active: Alt+F4 ends the program.
    main.set_window_state(WindowState::Minimized);
    run();
    EXPECT_EQ(scr().active_icon(), &main);
    input().key(keys::F4, shift::Alt);
    run();
    EXPECT_TRUE(app().terminated());
}

// Alt+F4 goes to the active form, which is other because it was shown last. That makes f active
// again, and closing f, the first form, ends the program.
TEST_F(Frames, DoubleClickOnTheSystemBoxAndAltF4Close) {
    Form& f = shown_form();
    Form& other = app().create_form<Form>();
    other.set_bounds(500, 100, 200, 100);
    other.show();
    run();
    input().key(keys::F4, shift::Alt);
    run();
    EXPECT_FALSE(other.visible());
    EXPECT_TRUE(f.active());
    const Rect sb = f.system_box_rect().offset(f.left(), f.top());
    input().double_click({sb.left + 2, sb.top + 2});
    run();
    EXPECT_FALSE(f.visible());
    EXPECT_TRUE(app().terminated());
}

// Needs no fixture, as only the environment is involved. Two numbers with x or X between them are
// taken; the malformed values below give nullopt, and so does 100x100, which has the right form
// but is too small.
TEST(ScreenSize, TheSettingIsTakenWhenSensible) {
    // A value already in the environment would spoil the first check. The 1 passed to setenv later
    // overwrites the value before.
    unsetenv("DNK_SCREEN");
    EXPECT_EQ(screen_setting(), std::nullopt);
    setenv("DNK_SCREEN", "640x480", 1);
    EXPECT_EQ(screen_setting(), (Size{640, 480}));
    setenv("DNK_SCREEN", "1600X1200", 1);
    EXPECT_EQ(screen_setting(), (Size{1600, 1200}));
    for (const char* bad : {"groß", "640x480x2", "100x100", "640*480", ""}) {
        setenv("DNK_SCREEN", bad, 1);
        EXPECT_EQ(screen_setting(), std::nullopt) << bad;
    }
    // The environment is shared by the whole process, so the variable must not stay set for later
    // tests.
    unsetenv("DNK_SCREEN");
}

// The arithmetic of the geometry tests rests on these numbers: pointer limits of 1023 and 767, and
// client areas set in by 4 at the sides and 4 + 20 + 18 at the top.
TEST_F(Input, MetricsAreThoseOfTheScreen) {
    EXPECT_EQ(get_system_metrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(get_system_metrics(SM_CYSCREEN), 768);
    EXPECT_EQ(get_system_metrics(SM_CYCAPTION), 20);
    EXPECT_EQ(get_system_metrics(SM_CYMENU), 18);
    EXPECT_EQ(get_system_metrics(SM_CXFRAME), 4);
    EXPECT_EQ(get_system_metrics(SM_CYDLGFRAME), 4);
    EXPECT_EQ(get_system_metrics(SM_CXBORDER), 1);
}

} // namespace
} // namespace ui_test
