/*
 * Pins down the two number layouts for colours and the conversions between them. A Color keeps red
 * in the low byte and may instead be a negative system code or carry a palette code in its top
 * byte, which resolve reduces to plain RGB; a Pixel keeps red in the high byte.
 */
#include "platform/gfx/color.h"

#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

TEST(GfxColor, SystemColoursFollowTheDesktopScheme) {
    struct Case {
        SysColor sys;
        Color rgb;
    };
    // These values have blue in the high byte, so 0x800000 is navy and 0x808000 is teal.
    const Case cases[] = {
        {SysColor::BtnFace, 0xC0C0C0},       {SysColor::BtnShadow, 0x808080},
        {SysColor::BtnHighlight, 0xFFFFFF},  {SysColor::BtnText, 0x000000},
        {SysColor::WindowText, 0x000000},    {SysColor::Window, 0xFFFFFF},
        {SysColor::WindowFrame, 0x000000},   {SysColor::Highlight, 0x800000},
        {SysColor::HighlightText, 0xFFFFFF}, {SysColor::ActiveCaption, 0x800000},
        {SysColor::CaptionText, 0xFFFFFF},   {SysColor::GrayText, 0x808080},
        {SysColor::MenuText, 0x000000},      {SysColor::Background, 0x808000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.sys));
        EXPECT_EQ(resolve(sys_color(c.sys)), c.rgb);
    }
    EXPECT_EQ(sys_color(SysColor::ScrollBar), -1);
    EXPECT_EQ(sys_color(SysColor::BtnHighlight), -21);
}

TEST(GfxColor, ValuesAndPaletteCodesResolveToTheirRgbPart) {
    EXPECT_EQ(resolve(rgb(1, 2, 3)), 0x030201);
    EXPECT_EQ(resolve(0x01123456), 0x123456);
    EXPECT_EQ(resolve(0x02ABCDEF), 0xABCDEF);
    EXPECT_TRUE(is_valid_color(-21));
    // The system codes end at -21, the button highlight, so -22 is the first value below the
    // range.
    EXPECT_FALSE(is_valid_color(-22));
    EXPECT_TRUE(is_valid_color(0x02FFFFFF));
    EXPECT_FALSE(is_valid_color(0x03000000));
}

TEST(GfxColor, PixelsHoldRedInTheHighByte) {
    EXPECT_EQ(to_pixel(rgb(0x12, 0x34, 0x56)), 0x123456u);
    EXPECT_EQ(to_pixel(colors::Navy), 0x000080u);
    EXPECT_EQ(to_pixel(colors::BtnFace), 0xC0C0C0u);
    // Red 0x12 moves from the top of the pixel to the bottom of the Color, giving 0x563412.
    EXPECT_EQ(from_pixel(0x123456), rgb(0x12, 0x34, 0x56));
    for (Color c : {colors::Red, colors::Lime, colors::Blue, colors::Teal, colors::Olive})
        EXPECT_EQ(from_pixel(to_pixel(c)), c);
}

} // namespace
} // namespace platform::gfx
