/*
 * Checks the colour arithmetic as plain functions first, then the colour dialog as a user would
 * drive it. The model tests convert between Color and Hls and look colours up in the basic
 * palette, with no form involved. The dialog tests share a fixture holding one ColorDialog: its
 * execute() installs a script and stays in the modal loop, the script queues clicks and keys once
 * the form waits, and that input closes the form. Results are read afterwards, so the dialog's
 * colour, custom colours and field texts must outlive a run.
 */
#include "platform/ui/color_dialog_model.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using platform::gfx::Color;
using platform::gfx::rgb;
using namespace platform::ui;

TEST(ColorModel, KnownColoursHaveTheirHueSaturationAndLuminance) {
    struct Case {
        Color rgb;
        Hls hls;
    };
    // Hls values are written as hue, luminance, saturation, with 240 as full scale. Red, green and
    // blue sit at hues 0, 80 and 160. For rgb(255, 0, 128) the blue part pulls the hue back from
    // red by 128/255 of a 40 step, about 20, so it is 240 - 20 = 220. Luminance averages the
    // largest and smallest part: (255 + 128) / 510 * 240 gives 180 for rgb(255, 128, 128). Greys
    // carry GreyHue and saturation 0.
    const Case cases[] = {
        {rgb(255, 0, 0), {0, 120, 240}},     {rgb(255, 255, 0), {40, 120, 240}},
        {rgb(0, 255, 0), {80, 120, 240}},    {rgb(0, 0, 255), {160, 120, 240}},
        {rgb(128, 0, 0), {0, 60, 240}},      {rgb(255, 255, 255), {GreyHue, 240, 0}},
        {rgb(0, 0, 0), {GreyHue, 0, 0}},     {rgb(128, 128, 128), {GreyHue, 120, 0}},
        {rgb(255, 128, 128), {0, 180, 240}}, {rgb(255, 0, 128), {220, 120, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.rgb);
        EXPECT_EQ(rgb_to_hls(c.rgb), c.hls);
        EXPECT_EQ(hls_to_rgb(c.hls), c.rgb);
    }
}

TEST(ColorModel, RoundTripStaysWithinTheModelsPrecision) {
    // The steps 15, 17 and 51 divide 255, so both ends of each channel are covered, in 18 * 16 * 6
    // = 1728 colours. Squeezing 256 levels into 241 and back loses some, hence a tolerance of 3
    // instead of equality.
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 51) {
                const Color c = rgb(static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b));
                const Hls hls = rgb_to_hls(c);
                ASSERT_GE(hls.hue, 0);
                ASSERT_LE(hls.hue, HueMax);
                ASSERT_LE(hls.saturation, HlsMax);
                ASSERT_LE(hls.luminance, HlsMax);
                const Color back = hls_to_rgb(hls);
                EXPECT_LE(std::abs(platform::gfx::red_of(back) - r), 3) << std::hex << c;
                EXPECT_LE(std::abs(platform::gfx::green_of(back) - g), 3) << std::hex << c;
                EXPECT_LE(std::abs(platform::gfx::blue_of(back) - b), 3) << std::hex << c;
            }
}

TEST(ColorModel, BasicColoursAreDistinctAndHoldTheVgaColours) {
    const auto& basic = basic_colors();
    // The dialog finds its preset swatch by colour, and find_color gives one index, so of two
    // equal swatches one could not be told from the other.
    for (std::size_t i = 0; i < basic.size(); ++i)
        for (std::size_t j = i + 1; j < basic.size(); ++j) EXPECT_NE(basic[i], basic[j]);
    for (Color vga :
         {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0,
          0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x0080FF, 0x8080FF})
        EXPECT_TRUE(find_color(basic, vga).has_value()) << std::hex << vga;
}

} // namespace

// The dialog itself, driven on the headless screen.

#include "platform/ui/color_dialog.h"
#include "platform/ui/color_dialog_form.h"
#include "platform/ui/label.h"
#include "ui_fixture.h"

#include <functional>

namespace ui_test {
namespace {

using platform::gfx::rgb;

class ColorDialogTest : public UiTest {
  protected:
    ColorDialog dialog;

    // Runs the dialog; `script` queues input once it waits, with the form at hand.
    bool execute(const std::function<void(ColorDialogForm&)>& script) {
        int rounds = 0;
        // The counter moves only while the dialog's own form is the modal one, since && stops
        // earlier otherwise; the script therefore runs at the first such wait and is not queued
        // again at later ones. The lambda refers to locals of this call, which live until
        // dialog.execute() returns.
        input().set_script([&](const Form* modal) {
            if (modal == &dialog.form() && rounds++ == 0) script(dialog.form());
        });
        return dialog.execute();
    }
    // Alt with a letter as the host sends it: the key, the text it makes, the release.
    void alt(char letter) {
        // The letter must be a capital from A to Z, as the text is derived from it: 'R' sends "r".
        input().key_down(letter, shift::Alt);
        input().text(std::string(1, static_cast<char>(letter - 'A' + 'a')));
        input().key_up(letter, shift::Alt);
    }
    // Digits typed as the host sends them: key, text, release.
    void type(const std::string& digits) {
        for (char d : digits) {
            input().key_down(d);
            input().text(std::string(1, d));
            input().key_up(d);
        }
    }
    static Point swatch(const ColorGrid& g, int i) {
        const Rect r = g.swatch_rect(i);
        return at(g, r.left + r.width() / 2, r.top + r.height() / 2);
    }
};

TEST_F(ColorDialogTest, OpensPresetToItsColourAndOkGivesThePickedBasicColour) {
    shown_form(Rect::from_size(100, 80, 500, 400));
    // Dereferencing the result requires both colours to be in the basic palette.
    const int orange = *find_color(basic_colors(), rgb(255, 128, 0));
    const int navy = *find_color(basic_colors(), rgb(0, 0, 128));
    dialog.set_color(rgb(255, 128, 0));
    EXPECT_TRUE(execute([&](ColorDialogForm& f) {
        EXPECT_EQ(f.caption(), "Farbe");
        EXPECT_EQ(f.basic->selected(), orange);
        EXPECT_EQ(f.red_edit->text(), "255");
        // Green is 128 of 255, so the hue lies halfway between red at 0 and yellow at 40.
        EXPECT_EQ(f.hue_edit->text(), "20");
        EXPECT_FALSE(f.define_part_open());
        input().click(swatch(*f.basic, navy));
        input().click(at(*f.ok_button, 5, 5));
    }));
    EXPECT_EQ(dialog.color(), rgb(0, 0, 128));
    EXPECT_FALSE(dialog.form().visible());
}

TEST_F(ColorDialogTest, AbbrechenAndEscapeLeaveTheColour) {
    shown_form();
    dialog.set_color(0x123456);
    EXPECT_FALSE(execute([&](ColorDialogForm& f) {
        EXPECT_EQ(f.basic->selected(), -1) << "not a basic colour";
        EXPECT_EQ(f.current(), 0x123456);
        // Picking a swatch first makes the cancel meaningful: the form's choice has changed, yet
        // dialog.color() must not take it over.
        input().click(swatch(*f.basic, 0));
        input().click(at(*f.cancel_button, 5, 5));
    }));
    EXPECT_EQ(dialog.color(), 0x123456);
    EXPECT_FALSE(execute([&](ColorDialogForm& f) {
        input().click(swatch(*f.basic, 3));
        input().key(keys::Escape);
    }));
    EXPECT_EQ(dialog.color(), 0x123456);
}

TEST_F(ColorDialogTest, DefiningByRedGreenBlueAndAddingToTheCustomColours) {
    shown_form();
    dialog.set_color(rgb(255, 0, 0));
    EXPECT_TRUE(execute([&](ColorDialogForm& f) {
        input().click(at(*f.define_button, 5, 5));
        // Alt+R gives the red field the focus with its text selected; typing replaces it.
        alt('R');
        type("200");
        input().key(keys::Tab);
        type("100");
        input().key(keys::Tab);
        type("50");
        input().click(at(*f.add_button, 5, 5));
        input().click(at(*f.ok_button, 5, 5));
    }));
    const auto expected = rgb(200, 100, 50);
    EXPECT_EQ(dialog.color(), expected);
    EXPECT_EQ(dialog.custom_colors()[0], expected);
    const ColorDialogForm& f = dialog.form();
    EXPECT_TRUE(f.define_part_open());
    // The other three fields are compared with the model's own conversion, so they must have
    // followed the typed red, green and blue.
    const Hls hls = rgb_to_hls(expected);
    EXPECT_EQ(f.hue_edit->text(), std::to_string(hls.hue));
    EXPECT_EQ(f.sat_edit->text(), std::to_string(hls.saturation));
    EXPECT_EQ(f.lum_edit->text(), std::to_string(hls.luminance));

    // Next time the colour is found among the custom colours.
    dialog.set_color(expected);
    EXPECT_FALSE(execute([&](ColorDialogForm& g) {
        EXPECT_EQ(g.custom->selected(), 0);
        EXPECT_EQ(g.basic->selected(), -1);
        input().key(keys::Escape);
    }));
}

// Where a label's text lies: its width, placed in the label as the label aligns it.
Rect text_place(const Label& label, const std::string& text) {
    const int w = platform::gfx::text_width(label.font(), text);
    const Rect b = label.bounds();
    // With a label from 100 to 200 and a text 40 wide, Right gives 160 to 200, Center 130 to 170
    // and Left 100 to 140.
    const int left = label.alignment() == Alignment::Right    ? b.right - w
                     : label.alignment() == Alignment::Center ? b.left + (b.width() - w) / 2
                                                              : b.left;
    return {left, b.top, left + w, b.bottom};
}

TEST_F(ColorDialogTest, EveryLabelsTextFitsItsPlaceClearOfTheOthers) {
    shown_form();
    dialog.set_color(rgb(255, 0, 0));
    execute([&](ColorDialogForm& f) {
        input().click(at(*f.define_button, 5, 5));
        // The replacement script runs at the next wait, after the click has opened the define
        // part, so the labels there are measured in their shown state. It also queues the Escape
        // that ends execute().
        input().set_script([&](const Form*) {
            shot("color_dialog.png");
            // Texts, and the other controls, with a blank pixel around each.
            std::vector<std::pair<Rect, std::string>> places;
            for (const auto& child : f.children()) {
                const auto* label = dynamic_cast<const Label*>(child.get());
                if (!label) {
                    places.emplace_back(child->bounds(), "a control");
                    continue;
                }
                std::string text = label->caption();
                // The '&' marks the mnemonic and is not drawn, so it must not count towards the
                // width.
                std::erase(text, '&');
                EXPECT_LE(platform::gfx::text_width(label->font(), text), label->width()) << text;
                places.emplace_back(text_place(*label, text), text);
            }
            // Inflating one rectangle of a pair by a pixel is enough to demand a gap: a text
            // ending at 50 collides with a neighbour starting at 50 but not with one starting at
            // 51.
            for (std::size_t i = 0; i < places.size(); ++i)
                for (std::size_t j = i + 1; j < places.size(); ++j)
                    EXPECT_TRUE(places[i].first.inflate(1, 1).intersect(places[j].first).empty())
                        << places[i].second << " touches " << places[j].second;
            input().key(keys::Escape);
        });
    });
}

TEST_F(ColorDialogTest, HueSaturationLuminanceEditsAndTheSpectrumSetTheColour) {
    shown_form();
    dialog.full_open = true;
    dialog.set_color(rgb(0, 0, 0));
    EXPECT_TRUE(execute([&](ColorDialogForm& f) {
        EXPECT_TRUE(f.define_part_open());
        // T, S and H are the mnemonics of the hue, saturation and luminance fields.
        alt('T');
        type("80"); // green
        alt('S');
        type("240");
        alt('H');
        type("999"); // more than the range: held at 240
        input().key(keys::Return);
    }));
    // At luminance 240 any hue comes out white, so white is the proof that 999 was cut to 240 and
    // applied.
    EXPECT_EQ(dialog.color(), rgb(255, 255, 255));
    EXPECT_EQ(dialog.form().lum_edit->text(), "240");

    EXPECT_TRUE(execute([&](ColorDialogForm& f) {
        // The dialog reopens with white. The luminance has to come down to 120, because a spectrum
        // click supplies hue and saturation and would still give white at 240.
        alt('H');
        type("120");
        // Hue 160 (blue) at full saturation, on the spectrum.
        const Point p = f.spectrum->point_of(160, 240);
        input().click(f.spectrum->client_to_screen(p));
        input().key(keys::Return);
    }));
    EXPECT_EQ(dialog.color(), rgb(0, 0, 255));
}

} // namespace
} // namespace ui_test
