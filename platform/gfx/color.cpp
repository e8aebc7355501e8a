#include "platform/gfx/color.h"

#include <array>

namespace platform::gfx {

namespace {

// The classic grey desktop scheme, indexed by SysColor.
constexpr std::array<Color, 21> scheme{
    colors::Silver, // ScrollBar
    colors::Teal,   // Background (the desktop)
    colors::Navy,   // ActiveCaption
    colors::White,  // InactiveCaption
    colors::White,  // Menu
    colors::White,  // Window
    colors::Black,  // WindowFrame
    colors::Black,  // MenuText
    colors::Black,  // WindowText
    colors::White,  // CaptionText
    colors::Silver, // ActiveBorder
    colors::Silver, // InactiveBorder
    colors::White,  // AppWorkspace
    colors::Navy,   // Highlight
    colors::White,  // HighlightText
    colors::Silver, // BtnFace
    colors::Gray,   // BtnShadow
    colors::Gray,   // GrayText
    colors::Black,  // BtnText
    colors::Black,  // InactiveCaptionText
    colors::White,  // BtnHighlight
};

} // namespace

Color resolve(Color c) {
    if (c < 0) {
        const int index = -c - 1;
        if (index < static_cast<int>(scheme.size())) return scheme[static_cast<std::size_t>(index)];
        return colors::Black;
    }
    // Palette codes (high byte 1 or 2) show as their RGB part.
    return c & 0xFFFFFF;
}

Pixel to_pixel(Color c) {
    const Color v = resolve(c);
    return static_cast<Pixel>(red_of(v)) << 16 | static_cast<Pixel>(green_of(v)) << 8 |
           static_cast<Pixel>(blue_of(v));
}

Color from_pixel(Pixel p) {
    return rgb(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
               static_cast<std::uint8_t>(p));
}

} // namespace platform::gfx
