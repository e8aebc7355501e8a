// What the host window is given: after any sequence of drawing and window actions the presented
// pixels are those of the picture composed afresh, and a small change shows only its own place.

#include "platform/ui/menu_tracker.h"
#include "ui_fixture.h"

#include <functional>

namespace ui_test {
namespace {

using platform::gfx::BrushStyle;
using platform::gfx::PenStyle;
namespace colors = platform::gfx::colors;

// Adds two measurements to the headless session each test gets for itself: whether the presented
// pixels are right, and how much the last present covered. A region reported too small leaves
// stale pixels for the first to find; one too large shows in the second.
class Present : public UiTest {
  protected:
    // Runs the loop, then compares what the host was given with the whole picture composed
    // again from every form; names the first pixel that differs.
    void expect_shown_is_picture(const std::string& step) {
        run();
        // Taken before touch(), so it holds what the presents so far have left on the host; the
        // next run would replace that with the whole picture.
        const platform::gfx::Surface shown = input().shown();
        scr().touch();
        const platform::gfx::Surface& fresh = scr().frame();
        ASSERT_EQ(shown.width(), fresh.width());
        for (int y = 0; y < fresh.height(); ++y)
            for (int x = 0; x < fresh.width(); ++x)
                if (shown.at(x, y) != fresh.at(x, y)) {
                    ADD_FAILURE() << step << ": the host shows " << std::hex << shown.at(x, y)
                                  << " at " << std::dec << x << "," << y << ", the picture "
                                  << std::hex << fresh.at(x, y);
                    return;
                }
        // Left pending, it would go out with the next step's change and cover up any place that
        // step failed to report.
        run(); // the full present the check asked for
    }
    long long shown_area() {
        long long a = 0;
        // Overlapping rectangles count twice, so the sum is never less than the area covered.
        for (const Rect& r : input().last_changed())
            a += static_cast<long long>(r.width()) * r.height();
        return a;
    }
};

// The steps share the same two forms and build on each other: a form is raised after another was
// shown over it, and the size is applied to the drag the step before left unfinished. Their order
// therefore matters.
TEST_F(Present, TheHostShowsThePictureAfterEveryKindOfChange) {
    Form& f = shown_form(Rect::from_size(100, 80, 300, 200));
    f.set_border_icons({true, true, false});
    Window& box = f.add<Window>(Window::Kind::Graphic);
    box.set_bounds(150, 20, 60, 60);
    Form& other = app().create_form<Form>();
    other.set_bounds(350, 150, 200, 150);
    MainMenu& menu = f.menu();
    menu.add("&Spiel").add("&Neu", [](MenuItem&) {});
    expect_shown_is_picture("start");

    // Moves the caption from the form's coordinates to the screen's, which the mouse input takes.
    // The grip is worked out once, so it holds only until the form moves.
    const Rect caption = f.caption_rect().offset(f.left(), f.top());
    const Point grip{caption.left + 40, caption.top + 5};
    const struct {
        const char* step;
        std::function<void()> act;
    } steps[] = {
        {"drawing outside a paint event",
         [&] {
             platform::gfx::Canvas dc = f.device_context();
             dc.pen = {colors::Black, PenStyle::Solid};
             dc.brush = {colors::Red, BrushStyle::Solid};
             dc.ellipse(10, 10, 30, 30);
             dc.brush = {colors::Blue, BrushStyle::DiagCross};
             dc.fill_rect({40, 10, 60, 30});
             dc.move_to(0, 100);
             dc.line_to(120, 40);
             dc.set_pixel(5, 120, colors::Lime);
             dc.font.color = colors::Navy;
             dc.text_out(10, 130, "Wählen");
             dc.rectangle(70, 100, 110, 140);
             dc.brush = {colors::Yellow, BrushStyle::Solid};
             // The point lies inside the rectangle drawn just before, 70 to 110 by 100 to 140,
             // whose outline has the black given here.
             dc.flood_fill(90, 120, colors::Black);
             dc.copy_rect({120, 100, 140, 120}, dc, {10, 10, 30, 30});
         }},
        {"a graphic control's canvas",
         [&] {
             box.canvas().brush = {colors::Fuchsia, BrushStyle::Solid};
             // Starts 10 pixels above and left of the control, so only 0 to 30 each way may show
             // and the form around it must stay as it was.
             box.canvas().fill_rect({-10, -10, 30, 30});
         }},
        {"a square moved by a few pixels",
         [&] {
             platform::gfx::Canvas dc = f.device_context();
             dc.brush = {colors::Aqua, BrushStyle::Solid};
             dc.fill_rect({13, 13, 33, 33});
         }},
        {"another form over the first", [&] { other.show(); }},
        {"the first form raised", [&] { input().click(grip); }},
        {"the first form moved by its caption",
         [&] {
             input().mouse_down(grip);
             input().move({grip.x + 37, grip.y + 21});
             input().mouse_up({grip.x + 37, grip.y + 21});
         }},
        {"an outline while sizing",
         [&] {
             // Read when the step runs, since the caption drag before it has moved the form.
             const Point corner{f.bounds().right - 2, f.bounds().bottom - 2};
             input().mouse_down(corner);
             input().move({corner.x + 25, corner.y + 9});
             run();
             // The outline presented at +25, +9 must vanish as this one appears, 55 pixels
             // narrower and 8 taller. The button stays down for the next step.
             input().move({corner.x - 30, corner.y + 17});
         }},
        {"the size applied",
         [&] {
             input().mouse_up({f.bounds().right + 28, f.bounds().bottom + 15});
         }},
        {"a menu opened", [&] { input().key('S', shift::Alt); }},
        {"a menu item highlighted", [&] { input().key(keys::Down); }},
        {"the menu closed", [&] { input().key(keys::Escape), input().key(keys::Escape); }},
        {"the other form hidden", [&] { other.hide(); }},
        {"minimised to an icon", [&] { f.set_window_state(WindowState::Minimized); }},
        {"the icon's title changed", [&] { f.set_caption("Ein anderer Titel"); }},
        {"restored", [&] { f.set_window_state(WindowState::Normal); }},
    };
    for (const auto& s : steps) {
        s.act();
        expect_shown_is_picture(s.step);
    }
}

TEST_F(Present, ASmallChangeShowsOnlyItsPlace) {
    // shown_form() has already run the loop, so the form's first appearance is not part of the
    // change measured below.
    Form& f = shown_form(Rect::from_size(100, 80, 300, 200));
    {
        platform::gfx::Canvas dc = f.device_context();
        dc.brush = {colors::Red, BrushStyle::Solid};
        dc.fill_rect({10, 10, 30, 30});
        dc.brush = {colors::Blue, BrushStyle::Solid};
        dc.fill_rect({13, 13, 33, 33});
    }
    run();
    // The two overlapping squares are shown as one rectangle around them.
    const Point o = at(f, 0, 0);
    EXPECT_EQ(input().last_changed(),
              (std::vector<Rect>{Rect{o.x + 10, o.y + 10, o.x + 33, o.y + 33}}));
}

TEST_F(Present, AnOutlineMoveShowsItsEdgesAndADropDownItself) {
    Form& f = shown_form(Rect::from_size(100, 80, 300, 200));
    MainMenu& menu = f.menu();
    MenuItem& spiel = menu.add("&Spiel");
    spiel.add("&Neu", [](MenuItem&) {});
    spiel.add("&Ende", [](MenuItem&) {});
    // Gets the new menu bar presented before anything is measured.
    run();

    const Point corner{f.bounds().right - 2, f.bounds().bottom - 2};
    input().mouse_down(corner);
    input().move({corner.x + 10, corner.y + 10});
    run();
    input().move({corner.x + 13, corner.y + 12});
    run();
    // Both outlines' edges, a few pixels thick, not the inside of the form.
    EXPECT_GT(shown_area(), 0);
    // A quarter of the 300 by 200 form is 15000 pixels. Two outlines of about 1050 pixels around,
    // even three thick, come to some 6300.
    EXPECT_LT(shown_area(), f.width() * f.height() / 4);
    // The point is the middle of the form: an outline reported as one rectangle around it would
    // contain it.
    for (const Rect& r : input().last_changed())
        EXPECT_FALSE(r.contains({f.left() + 150, f.top() + 100})) << r.left << "," << r.top;
    // No mouse_up ends this drag; the test relies on Escape for that before it sends the menu
    // keys.
    input().key(keys::Escape);
    run();

    input().key('S', shift::Alt);
    run();
    input().key(keys::Down);
    run();
    const Rect popup = scr().menus().popup_rect();
    // Without any rectangle the loop below would pass having checked nothing.
    ASSERT_FALSE(input().last_changed().empty());
    for (const Rect& r : input().last_changed())
        EXPECT_EQ(r.intersect(popup), r) << r.left << "," << r.top;
}

} // namespace
} // namespace ui_test
