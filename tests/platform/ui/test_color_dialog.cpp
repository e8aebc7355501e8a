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
    for (std::size_t i = 0; i < basic.size(); ++i)
        for (std::size_t j = i + 1; j < basic.size(); ++j) EXPECT_NE(basic[i], basic[j]);
    for (Color vga :
         {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080, 0xC0C0C0,
          0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF, 0x0080FF, 0x8080FF})
        EXPECT_TRUE(find_color(basic, vga).has_value()) << std::hex << vga;
}

} // namespace
