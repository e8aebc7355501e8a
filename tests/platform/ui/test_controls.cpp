// Panels, paint boxes and labels on the headless screen, checked by their pixels.

#include "platform/ui/bevel.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"
#include "platform/ui/shape.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

namespace gfx = platform::gfx;

// Pixel checks read the last finished frame, so a test has to call run() after changing a control
// and before looking at it. Positions passed to pixel() are screen coordinates, which is why the
// tests convert with client_to_screen first.
class Controls : public UiTest {
  protected:
    gfx::Pixel pixel(Point screen_pos) { return scr().frame().at(screen_pos.x, screen_pos.y); }

    // Columns and rows of dark (text) pixels inside a control, in its client coordinates.
    struct Ink {
        // Starts as an impossible box, left and top huge, right and bottom -1, so the first dark
        // pixel sets all four edges through min and max. Without one, right stays -1 and any() is
        // false.
        int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
        bool any() const { return right >= 0; }
    };
    Ink ink_of(const Window& w) {
        Ink ink;
        const gfx::Surface& f = scr().frame();
        for (int y = 0; y < w.height(); ++y)
            for (int x = 0; x < w.width(); ++x) {
                const Point p = w.client_to_screen({x, y});
                const gfx::Pixel px = f.at(p.x, p.y);
                // Dark means a channel sum of at most 288. Black counts, while the greys 0x808080
                // (384) and 0xC0C0C0 (576) do not. Pure red sums to 255 and would count too, so
                // the measure suits controls painted in black, white and grey.
                if (((px >> 16) & 0xFF) + ((px >> 8) & 0xFF) + (px & 0xFF) > 3 * 0x60) continue;
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        return ink;
    }
};

TEST_F(Controls, PanelClientAreaBeginsInsideItsSingleBorderWhereThePaintBoxLies) {
    Form& f = shown_form();
    auto& panel = f.add<Panel>();
    panel.set_bounds(20, 10, 60, 40);
    panel.set_border_style(BorderStyle::Single);
    // The outer bevel is turned off so that the border alone takes space and the outermost pixel
    // shows its colour.
    panel.set_bevel_outer(BevelCut::None);
    auto& box = panel.add<PaintBox>();
    box.set_bounds(0, 0, 30, 20);
    box.set_color(gfx::colors::Red);
    box.on_paint = [](Window& w) {
        gfx::Canvas& c = w.canvas();
        c.fill_rect(w.client_rect()); // the brush is the box's colour
    };
    run();

    // The border takes one pixel on each side: 60 - 2 = 58 and 40 - 2 = 38.
    EXPECT_EQ(panel.client_width(), 58);
    EXPECT_EQ(panel.client_height(), 38);
    const Point outer = f.client_to_screen({20, 10});
    EXPECT_EQ(panel.client_to_screen({0, 0}), (Point{outer.x + 1, outer.y + 1}));
    EXPECT_EQ(box.client_to_screen({0, 0}), panel.client_to_screen({0, 0}));
    EXPECT_EQ(pixel(outer), 0x000000u) << "the border is black";
    EXPECT_EQ(pixel({outer.x + 1, outer.y + 1}), 0xFF0000u) << "the box starts inside it";
    // The box covers offsets 1 to 30 across and 1 to 20 down from the panel's corner, so this is
    // its last pixel and the next one diagonally belongs to the panel.
    EXPECT_EQ(pixel({outer.x + 30, outer.y + 20}), 0xFF0000u);
    EXPECT_EQ(pixel({outer.x + 31, outer.y + 21}), 0xC0C0C0u) << "the box ends at 30 x 20";
}

TEST_F(Controls, PanelCaptionFollowsItsAlignmentInsideTheBevels) {
    Form& f = shown_form();
    auto& panel = f.add<Panel>();
    panel.set_bounds(10, 10, 120, 30);
    panel.set_bevel_inner(BevelCut::Lowered);
    panel.set_caption("0");
    const struct {
        Alignment a;
        // The panel is 120 wide, so 2 and 117 keep the digit off the two outer columns on either
        // side, where the bevels run.
        int left_min, right_max;
    } cases[] = {
        {Alignment::Left, 2, 20}, {Alignment::Right, 100, 117}, {Alignment::Center, 50, 70}};
    for (const auto& c : cases) {
        panel.set_alignment(c.a);
        panel.repaint();
        run();
        // Only the digit is dark; the bevels are white and grey.
        const Ink ink = ink_of(panel);
        // This has to stop the test, since an empty Ink would pass the four range checks below:
        // its left and top are huge and its right and bottom are -1.
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.left, c.left_min);
        EXPECT_LE(ink.right, c.right_max);
        EXPECT_GE(ink.top, 8) << "centred vertically";
        EXPECT_LE(ink.bottom, 22);
    }
}

TEST_F(Controls, LabelAlignmentAndWordWrapPlaceTheInk) {
    Form& f = shown_form();
    auto& label = f.add<Label>();
    label.set_bounds(10, 10, 150, 60);
    label.set_caption("Punkte:");
    run();
    const Ink left = ink_of(label);
    ASSERT_TRUE(left.any());
    EXPECT_LE(left.left, 1);
    EXPECT_LT(left.bottom, 16) << "one line at the top";

    label.set_alignment(Alignment::Right);
    run();
    const Ink right = ink_of(label);
    EXPECT_GE(right.right, 147);
    // Equal ink widths show that the text was moved as a whole and not clipped at the edge.
    EXPECT_EQ(right.right - right.left, left.right - left.left);

    label.set_alignment(Alignment::Center);
    run();
    const Ink centre = ink_of(label);
    // The middle of a label 150 wide is 75; two pixels are allowed for rounding and the blank
    // edges of the letters.
    EXPECT_NEAR((centre.left + centre.right) / 2, 75, 2);

    label.set_alignment(Alignment::Left);
    label.set_caption("Sie haben einen Highscore erreicht.");
    // At 90 pixels the sentence needs more than one line, and the label's height of 60 leaves room
    // for them. Without wrapping it must stay in the first 16 rows.
    label.set_width(90);
    run();
    const Ink one_line = ink_of(label);
    label.set_word_wrap(true);
    run();
    const Ink wrapped = ink_of(label);
    EXPECT_LT(one_line.bottom, 16);
    EXPECT_GT(wrapped.bottom, 20) << "wrapped onto further lines";
    EXPECT_LE(wrapped.right, 89);
}

TEST_F(Controls, LabelMnemonicUnderlinesUnlessAccelCharsAreOff) {
    Form& f = shown_form();
    auto& label = f.add<Label>();
    label.set_bounds(10, 10, 100, 20);
    label.set_caption("&Sound");
    run();
    const Ink marked = ink_of(label);
    label.set_show_accel_char(false);
    run();
    const Ink plain = ink_of(label);
    EXPECT_GT(plain.right, marked.right) << "the '&' is shown as a character";
    EXPECT_GE(marked.bottom, plain.bottom) << "the underline goes below the letters";
}

TEST_F(Controls, BevelLinesShowShadowThenHighlight) {
    Form& f = shown_form();
    auto& bevel = f.add<Bevel>();
    bevel.set_bounds(10, 10, 40, 7);
    bevel.set_shape(BevelShape::BottomLine);
    run();
    // In a height of 7 the bottom line takes the last two rows, 5 dark and 6 light; row 4 still
    // shows the form's grey.
    EXPECT_EQ(pixel(bevel.client_to_screen({5, 5})), 0x808080u);
    EXPECT_EQ(pixel(bevel.client_to_screen({5, 6})), 0xFFFFFFu);
    EXPECT_EQ(pixel(bevel.client_to_screen({5, 4})), 0xC0C0C0u);
    bevel.set_shape(BevelShape::LeftLine);
    bevel.set_style(BevelStyle::Raised);
    run();
    // Raised turns the pair round: the light line comes first, in column 0, and the dark one
    // follows in column 1.
    EXPECT_EQ(pixel(bevel.client_to_screen({0, 3})), 0xFFFFFFu);
    EXPECT_EQ(pixel(bevel.client_to_screen({1, 3})), 0x808080u);
}

TEST_F(Controls, ShapeAndStretchedImageWithTheirTransparentColour) {
    Form& f = shown_form();
    auto& shape = f.add<Shape>();
    shape.set_bounds(10, 10, 20, 10);
    auto& image = f.add<Image>();
    image.set_bounds(40, 10, 8, 8);
    // Stretching 2 x 2 to 8 x 8 turns each source pixel into a 4 x 4 block. Point (7, 0) falls in
    // the top right block, which is blue. Point (1, 6) falls in the bottom left block, whose
    // colour marks what is transparent, so the form's grey is expected there.
    gfx::Surface pic(2, 2, 0x0000FF);
    pic.set(0, 1, 0x808000); // bottom-left: the transparent colour
    image.set_picture(pic);
    image.set_stretch(true);
    image.set_transparent(true);
    run();
    EXPECT_EQ(pixel(shape.client_to_screen({0, 0})), 0x000000u);
    EXPECT_EQ(pixel(shape.client_to_screen({19, 9})), 0x000000u);
    EXPECT_EQ(pixel(shape.client_to_screen({5, 5})), 0xFFFFFFu);
    EXPECT_EQ(pixel(image.client_to_screen({7, 0})), 0x0000FFu) << "stretched to 8 x 8";
    EXPECT_EQ(pixel(image.client_to_screen({1, 6})), 0xC0C0C0u) << "the form shows through";
}

} // namespace
} // namespace ui_test
