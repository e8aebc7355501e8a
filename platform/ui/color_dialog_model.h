#pragma once
// What the colour dialog knows apart from its controls: the basic colours, the custom colours
// kept between showings, and the hue/saturation/luminance model with 240 steps that the define
// part edits.

#include "platform/gfx/color.h"

#include <array>
#include <optional>

namespace platform::ui {

struct Hls {
    int hue = 0;        // 0..239
    int luminance = 0;  // 0..240
    int saturation = 0; // 0..240
    friend bool operator==(const Hls&, const Hls&) = default;
};

inline constexpr int HlsMax = 240;
inline constexpr int HueMax = HlsMax - 1;
// The hue a grey is given: it has none, and the spectrum's cross then stands at blue.
inline constexpr int GreyHue = HlsMax * 2 / 3;

Hls rgb_to_hls(gfx::Color rgb);
gfx::Color hls_to_rgb(const Hls& hls);

inline constexpr int BasicColumns = 8;
inline constexpr int BasicRows = 6;
inline constexpr int CustomColumns = 8;
inline constexpr int CustomRows = 2;
using BasicColors = std::array<gfx::Color, BasicColumns * BasicRows>;
using CustomColors = std::array<gfx::Color, CustomColumns * CustomRows>;

// The 48 basic colours, row by row: tints, full colours, three darker shades, mixed tones and
// greys. Every VGA colour is among them.
const BasicColors& basic_colors();

// Index of `rgb` in `colors`, if it is there.
template <typename Array>
std::optional<int> find_color(const Array& colors, gfx::Color rgb) {
    for (int i = 0; i < static_cast<int>(colors.size()); ++i)
        if (colors[static_cast<std::size_t>(i)] == rgb) return i;
    return std::nullopt;
}

} // namespace platform::ui
