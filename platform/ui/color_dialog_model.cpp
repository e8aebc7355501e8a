/*
 * Converts between RGB and the 240-step HLS model in whole numbers, and holds the table of basic
 * colours. Divisions add half the divisor first to round to the nearest step, yet a colour
 * converted there and back may still shift slightly. Greys take their own path both ways, as they
 * have no hue to compute.
 */
#include "platform/ui/color_dialog_model.h"

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int RgbMax = 255;

// One channel at a point of the hue circle, between the low value n1 and the high n2: it rises
// over 0 to 40, stays high to 120, falls to 160 and is low for the rest. The caller shifts the hue
// by at most 80, so a single wrap is enough.
int hue_to_channel(int n1, int n2, int hue) {
    if (hue < 0) hue += HlsMax;
    if (hue > HlsMax) hue -= HlsMax;
    if (hue < HlsMax / 6) return n1 + ((n2 - n1) * hue + HlsMax / 12) / (HlsMax / 6);
    if (hue < HlsMax / 2) return n2;
    if (hue < HlsMax * 2 / 3)
        return n1 + ((n2 - n1) * (HlsMax * 2 / 3 - hue) + HlsMax / 12) / (HlsMax / 6);
    return n1;
}

std::uint8_t to_byte(int channel_hls) {
    int v = (channel_hls * RgbMax + HlsMax / 2) / HlsMax;
    return static_cast<std::uint8_t>(std::clamp(v, 0, RgbMax));
}

} // namespace

Hls rgb_to_hls(gfx::Color rgb) {
    const int r = gfx::red_of(rgb), g = gfx::green_of(rgb), b = gfx::blue_of(rgb);
    const int hi = std::max({r, g, b}), lo = std::min({r, g, b});
    Hls out;
    out.luminance = ((hi + lo) * HlsMax + RgbMax) / (2 * RgbMax);
    // Must return before the divisions below: spread would be 0, and for black hi + lo as well.
    // Saturation stays at its default 0.
    if (hi == lo) {
        out.hue = GreyHue;
        return out;
    }
    const int spread = hi - lo;
    if (out.luminance <= HlsMax / 2)
        out.saturation = (spread * HlsMax + (hi + lo) / 2) / (hi + lo);
    else
        out.saturation = (spread * HlsMax + (2 * RgbMax - hi - lo) / 2) / (2 * RgbMax - hi - lo);
    // How far a channel lies below the highest, scaled to 0..40, a sixth of the circle.
    auto delta = [&](int c) { return ((hi - c) * (HlsMax / 6) + spread / 2) / spread; };
    int h = 0;
    if (r == hi)
        h = delta(b) - delta(g);
    else if (g == hi)
        h = HlsMax / 3 + delta(r) - delta(b);
    else
        h = HlsMax * 2 / 3 + delta(g) - delta(r);
    // For 255,0,128 red is highest, delta(b) is 20 and delta(g) is 40, so h is -20 and wraps to
    // 220.
    if (h < 0) h += HlsMax;
    if (h >= HlsMax) h -= HlsMax;
    out.hue = h;
    out.saturation = std::min(out.saturation, HlsMax);
    return out;
}

gfx::Color hls_to_rgb(const Hls& hls) {
    const int h = std::clamp(hls.hue, 0, HueMax);
    const int l = std::clamp(hls.luminance, 0, HlsMax);
    const int s = std::clamp(hls.saturation, 0, HlsMax);
    if (s == 0) {
        const std::uint8_t v = to_byte(l);
        return gfx::rgb(v, v, v);
    }
    // m2 is the highest channel and m1 the lowest, with l midway between them. For hue 0,
    // luminance 120 and saturation 240, m2 is 240 and m1 is 0; red is read at hue 80, green at 0
    // and blue at 160, giving 255,0,0.
    const int m2 = l <= HlsMax / 2 ? (l * (HlsMax + s) + HlsMax / 2) / HlsMax
                                   : l + s - (l * s + HlsMax / 2) / HlsMax;
    const int m1 = 2 * l - m2;
    return gfx::rgb(to_byte(hue_to_channel(m1, m2, h + HlsMax / 3)),
                    to_byte(hue_to_channel(m1, m2, h)),
                    to_byte(hue_to_channel(m1, m2, h - HlsMax / 3)));
}

const BasicColors& basic_colors() {
    using gfx::rgb;
    // The position decides the grid cell, eight to a row: white at index 7 ends the top row and
    // black at 47 the bottom one. Too few entries would compile and fill the end with 0.
    static const BasicColors table = {
        // tints
        rgb(255, 128, 128),
        rgb(255, 192, 128),
        rgb(255, 255, 128),
        rgb(128, 255, 128),
        rgb(128, 255, 255),
        rgb(128, 128, 255),
        rgb(255, 128, 255),
        rgb(255, 255, 255),
        // full colours
        rgb(255, 0, 0),
        rgb(255, 128, 0),
        rgb(255, 255, 0),
        rgb(0, 255, 0),
        rgb(0, 255, 255),
        rgb(0, 0, 255),
        rgb(255, 0, 255),
        rgb(192, 192, 192),
        // shades
        rgb(192, 0, 0),
        rgb(192, 96, 0),
        rgb(192, 192, 0),
        rgb(0, 192, 0),
        rgb(0, 192, 192),
        rgb(0, 0, 192),
        rgb(192, 0, 192),
        rgb(160, 160, 160),
        rgb(128, 0, 0),
        rgb(128, 64, 0),
        rgb(128, 128, 0),
        rgb(0, 128, 0),
        rgb(0, 128, 128),
        rgb(0, 0, 128),
        rgb(128, 0, 128),
        rgb(128, 128, 128),
        rgb(64, 0, 0),
        rgb(64, 32, 0),
        rgb(64, 64, 0),
        rgb(0, 64, 0),
        rgb(0, 64, 64),
        rgb(0, 0, 64),
        rgb(64, 0, 64),
        rgb(64, 64, 64),
        // mixed tones
        rgb(255, 0, 128),
        rgb(128, 255, 0),
        rgb(0, 255, 128),
        rgb(0, 128, 255),
        rgb(128, 0, 255),
        rgb(160, 96, 64),
        rgb(64, 128, 128),
        rgb(0, 0, 0),
    };
    return table;
}

} // namespace platform::ui
