#pragma once
// Colour values as the desktop's 32-bit colour type: 0x00BBGGRR, red in the lowest byte.
// Negative values -1 to -21 are system colours (-(index + 1)); a high byte of 1 or 2 marks a
// palette code, shown as its RGB part. Surfaces hold 0x00RRGGBB pixels.

#include <cstdint>

namespace platform::gfx {

using Color = std::int32_t;
using Pixel = std::uint32_t; // 0x00RRGGBB

constexpr Color rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return static_cast<Color>(r | (g << 8) | (b << 16));
}
constexpr std::uint8_t red_of(Color c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t green_of(Color c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t blue_of(Color c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

enum class SysColor {
    ScrollBar = 0,
    Background = 1,
    ActiveCaption = 2,
    InactiveCaption = 3,
    Menu = 4,
    Window = 5,
    WindowFrame = 6,
    MenuText = 7,
    WindowText = 8,
    CaptionText = 9,
    ActiveBorder = 10,
    InactiveBorder = 11,
    AppWorkspace = 12,
    Highlight = 13,
    HighlightText = 14,
    BtnFace = 15,
    BtnShadow = 16,
    GrayText = 17,
    BtnText = 18,
    InactiveCaptionText = 19,
    BtnHighlight = 20,
};

constexpr Color sys_color(SysColor c) {
    return -(static_cast<Color>(c) + 1);
}
constexpr bool is_valid_color(Color c) {
    return c >= -21 && c <= 0x02FFFFFF;
}

// Named colours of the form library.
namespace colors {
inline constexpr Color Black = 0x000000;
inline constexpr Color Maroon = 0x000080;
inline constexpr Color Green = 0x008000;
inline constexpr Color Olive = 0x008080;
inline constexpr Color Navy = 0x800000;
inline constexpr Color Purple = 0x800080;
inline constexpr Color Teal = 0x808000;
inline constexpr Color Gray = 0x808080;
inline constexpr Color Silver = 0xC0C0C0;
inline constexpr Color Red = 0x0000FF;
inline constexpr Color Lime = 0x00FF00;
inline constexpr Color Yellow = 0x00FFFF;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color Fuchsia = 0xFF00FF;
inline constexpr Color Aqua = 0xFFFF00;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color BtnFace = sys_color(SysColor::BtnFace);
inline constexpr Color BtnShadow = sys_color(SysColor::BtnShadow);
inline constexpr Color BtnHighlight = sys_color(SysColor::BtnHighlight);
inline constexpr Color BtnText = sys_color(SysColor::BtnText);
inline constexpr Color WindowText = sys_color(SysColor::WindowText);
inline constexpr Color WindowColor = sys_color(SysColor::Window);
inline constexpr Color WindowFrame = sys_color(SysColor::WindowFrame);
inline constexpr Color Highlight = sys_color(SysColor::Highlight);
inline constexpr Color HighlightText = sys_color(SysColor::HighlightText);
inline constexpr Color GrayText = sys_color(SysColor::GrayText);
} // namespace colors

// The plain RGB value (0x00BBGGRR) of any colour value, system colours from the desktop scheme.
Color resolve(Color c);
// The surface pixel of a colour value.
Pixel to_pixel(Color c);
// The plain RGB colour value of a pixel.
Color from_pixel(Pixel p);

} // namespace platform::gfx
