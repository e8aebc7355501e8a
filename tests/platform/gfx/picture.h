#pragma once
// Surfaces written as rows of letters, for pixel-exact expectations that read like the picture.

#include "platform/gfx/surface.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace platform::gfx::testing {

using Legend = std::map<Pixel, char>;

// One string per row of `r`; a pixel not in the legend shows as '?'.
inline std::vector<std::string> picture(const Surface& s, const Rect& r, const Legend& legend) {
    std::vector<std::string> rows;
    for (int y = r.top; y < r.bottom; ++y) {
        std::string line;
        for (int x = r.left; x < r.right; ++x) {
            auto it = legend.find(s.at(x, y));
            line += it == legend.end() ? '?' : it->second;
        }
        rows.push_back(line);
    }
    return rows;
}

// The smallest rectangle holding every pixel that differs from `background` (empty if none).
inline Rect ink_bounds(const Surface& s, Pixel background) {
    Rect r{s.width(), s.height(), 0, 0};
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.at(x, y) != background) {
                r.left = std::min(r.left, x);
                r.top = std::min(r.top, y);
                r.right = std::max(r.right, x + 1);
                r.bottom = std::max(r.bottom, y + 1);
            }
    return r.empty() ? Rect{} : r;
}

inline constexpr Pixel black = 0x000000, white = 0xFFFFFF, red = 0xFF0000, green = 0x00FF00,
                       blue = 0x0000FF, silver = 0xC0C0C0, grey = 0x808080;

} // namespace platform::gfx::testing
