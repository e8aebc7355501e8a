/*
 * Checks how the menu bar wraps and the form geometry that depends on it. The bar breaks into
 * lines of 18 pixels according to the client width, and each further line is taken from the client
 * height while the outer size stays as set. Two tests compare drawn pixels and call run() first so
 * that the form is painted; the others ask the form or the layout functions for sizes and
 * rectangles.
 */
#include "platform/gfx/canvas.h"
#include "platform/ui/menu.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

// The game's bar: at four positions the client width is 98 pixels per step.
MainMenu& game_menu(Form& f) {
    MainMenu& m = f.menu();
    m.add("&Spiel").add("&Neues Spiel");
    m.add("&Optionen").add("&Einstellen");
    m.add("&Hilfe").add("&Info");
    return m;
}

class MenuBar : public UiTest {};

TEST_F(MenuBar, ItemWidthsWrapTheGameBarAsTheOldDesktopDid) {
    Form& f = shown_form();
    MainMenu& m = game_menu(f);
    const int spiel = menu_bar_item_width(*m.items()[0]);
    const int optionen = menu_bar_item_width(*m.items()[1]);
    const int hilfe = menu_bar_item_width(*m.items()[2]);
    // These bounds decide the line counts below. Items of at most 98 each fit side by side in 3 *
    // 98 = 294; in 196 the first two fit and the third does not.
    EXPECT_LE(spiel, 98);
    EXPECT_LE(optionen, 98);
    EXPECT_LE(hilfe, 98);
    EXPECT_LE(spiel + optionen, 196);
    EXPECT_GT(spiel + optionen + hilfe, 196);

    struct Case {
        int step, lines;
    };
    // At step 1 no two neighbours fit into 98, so each item has its own line. At step 2 Hilfe
    // wraps, and from step 3 on one line is enough.
    for (const Case c : {Case{1, 3}, Case{2, 2}, Case{3, 1}, Case{4, 1}, Case{9, 1}})
        EXPECT_EQ(menu_bar_lines(m, 98 * c.step), c.lines) << "step " << c.step;
}

TEST_F(MenuBar, WrappedLinesComeOffTheClientHeight) {
    Form& f = shown_form();
    game_menu(f);
    // Outer size for one menu line at steps 1 to 4 (R = 10: client height 116u).
    for (int u = 1; u <= 4; ++u) {
        const int outer_w = 98 * u + 2 * 4;
        // For u = 1 the form is 106 by 162. The bar takes 3 lines, so the client height is 162 - 4
        // - 20 - 54 - 4 = 80, the same as 116 - 18 * 2, and the client area begins at 4 + 20 + 54
        // = 78.
        const int outer_h = 116 * u + 20 + 18 + 2 * 4;
        f.set_bounds(0, 0, outer_w, outer_h);
        // Taken from the form itself; the test before this one fixes the counts for the same
        // widths.
        const int lines = f.menu_lines();
        EXPECT_EQ(f.client_width(), 98 * u);
        EXPECT_EQ(f.client_height(), 116 * u - 18 * (lines - 1)) << "step " << u;
        EXPECT_EQ(f.client_area().top, 4 + 20 + 18 * lines);
    }
}

// The text must be drawn without shades in between: a pixel that is not exactly one of the two
// colours fails.
TEST_F(MenuBar, HoldsOnlyItsTextAndBackgroundColours) {
    Form& f = shown_form();
    game_menu(f);
    run();
    const Rect bar = f.menu_bar_rect().offset(f.left(), f.top());
    const platform::gfx::Pixel text =
        platform::gfx::to_pixel(platform::gfx::sys_color(platform::gfx::SysColor::MenuText));
    const platform::gfx::Pixel ground =
        platform::gfx::to_pixel(platform::gfx::sys_color(platform::gfx::SysColor::Menu));
    int ink = 0;
    // The bar's bottom row is left out, so another colour there does not count against it.
    for (int y = bar.top; y < bar.bottom - 1; ++y)
        for (int x = bar.left; x < bar.right; ++x) {
            const platform::gfx::Pixel p = scr().frame().at(x, y);
            ASSERT_TRUE(p == text || p == ground)
                << std::hex << p << " at " << std::dec << x << "," << y;
            ink += p == text;
        }
    // A bar without any text would pass the colour check, so some text pixels are required.
    EXPECT_GT(ink, 0);
}

// Compares the caption on the screen with a reference drawn here, pixel by pixel. At 400 the text
// fits and is centred; at 110 it starts at the left, so its end is what gets lost.
TEST_F(MenuBar, ACaptionTooLongForItsBarIsCutAtTheRight) {
    namespace gfx = platform::gfx;
    struct Case {
        int width;
        unsigned align;
    };
    for (const Case c : {Case{400, gfx::text::Center}, Case{110, gfx::text::Left}}) {
        SCOPED_TRACE(c.width);
        Form& f = shown_form(Rect::from_size(100, 80, c.width, 200));
        f.set_caption("Denko Maxidrall");
        run();
        // The caption's text part, between the system box and the caption's buttons.
        f.set_border_icons({true, false, false});
        run();
        const Rect cap = f.caption_rect();
        // Counts from the form's outer corner like caption_rect(), so the form's left and top are
        // added when the screen is read.
        const Rect text{f.system_box_rect().right + 1, cap.top, cap.right, cap.bottom - 1};
        // Exactly as large as the text part, so its edge cuts a long caption where the caption bar
        // does.
        gfx::Surface expected(text.width(), text.height(),
                              gfx::to_pixel(gfx::sys_color(gfx::SysColor::ActiveCaption)));
        gfx::Canvas canvas(expected);
        canvas.font = menu_font();
        canvas.font.color = gfx::sys_color(gfx::SysColor::CaptionText);
        canvas.draw_text({0, 0, text.width(), text.height()}, "Denko Maxidrall",
                         c.align | gfx::text::VCenter | gfx::text::SingleLine);
        int differ = 0;
        for (int y = 0; y < text.height(); ++y)
            for (int x = 0; x < text.width(); ++x)
                differ += scr().frame().at(f.left() + text.left + x, f.top() + text.top + y) !=
                          expected.at(x, y);
        EXPECT_EQ(differ, 0);
        f.hide();
    }
}

TEST_F(MenuBar, WrappedItemsStartTheirLineAtTheLeft) {
    Form& f = shown_form();
    MainMenu& m = game_menu(f);
    // At 196 the first two items share a line. Hilfe goes 18 further down and starts at 0 again.
    const auto slots = layout_menu_bar(m, 196);
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_EQ(slots[0].rect.top, 0);
    EXPECT_EQ(slots[1].rect.left, slots[0].rect.right);
    EXPECT_EQ(slots[2].rect, Rect::from_size(0, 18, slots[2].rect.width(), 18));
}

TEST_F(MenuBar, ClientAreaForOuterBounds) {
    struct Case {
        BorderStyle style;
        bool menu;
        // Four distances held in a Rect, so its width and height mean nothing here.
        Rect insets; // left, top, right, bottom
    };
    const Case cases[] = {
        {BorderStyle::Sizeable, true, {4, 4 + 20 + 18, 4, 4}},
        {BorderStyle::Sizeable, false, {4, 4 + 20, 4, 4}},
        {BorderStyle::Dialog, false, {4, 4 + 20, 4, 4}},
        {BorderStyle::Single, false, {1, 1 + 20, 1, 1}},
        {BorderStyle::None, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Form& f = app().create_form<Form>();
        f.set_border_style(c.style);
        if (c.menu) game_menu(f);
        f.set_bounds(263, 71, 400, 510);
        const Rect a = f.client_area();
        // Sizeable with a menu gives 4,42 to 396,506 in the form and 267,113 as the corner on the
        // screen; Single gives 1,21 and 264,92.
        EXPECT_EQ(a, Rect(c.insets.left, c.insets.top, 400 - c.insets.right, 510 - c.insets.bottom))
            << static_cast<int>(c.style);
        EXPECT_EQ(f.client_to_screen({0, 0}), Point(263 + c.insets.left, 71 + c.insets.top));
    }
}

TEST_F(MenuBar, ClientSizeSetsTheOuterSize) {
    Form& f = shown_form();
    game_menu(f);
    // The width comes first because the height depends on the number of menu lines, which is 1 at
    // 392. The sums are 392 + 4 + 4 = 400 and 464 + 42 + 4 = 510.
    f.set_client_width(392);
    f.set_client_height(464);
    EXPECT_EQ(f.width(), 400);
    EXPECT_EQ(f.height(), 510);
}

} // namespace
} // namespace ui_test
