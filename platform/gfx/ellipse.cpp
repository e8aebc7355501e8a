#include "platform/gfx/ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::gfx {

Span ellipse_row(int w, int h, int y) {
    if (w <= 0 || h <= 0 || w > max_ellipse_extent || h > max_ellipse_extent || y < 0 || y >= h)
        return {};
    // In doubled coordinates about the centre, d = 2x + 1 - w and e = 2y + 1 - h; the pixel is
    // in when d^2 h^2 + e^2 w^2 <= w^2 h^2. Find the largest |d| of the right parity.
    const std::int64_t W = w, H = h, e = 2 * y + 1 - h;
    const std::int64_t room = W * W * (H * H - e * e); // d^2 h^2 must not exceed this
    const auto fits = [&](std::int64_t d) { return d * d * H * H <= room; };
    std::int64_t d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(room)) / h);
    while (d > 0 && !fits(d)) --d;
    while (fits(d + 1)) ++d;
    if ((d & 1) != ((w + 1) & 1)) --d; // d has the parity of w - 1
    if (d < 0) return {};
    const int k = static_cast<int>(d);
    return {(w - 1 - k) / 2, (w - 1 + k) / 2 + 1};
}

Span ellipse_inner_row(int w, int h, int y) {
    const Span row = ellipse_row(w, h, y);
    if (row.empty() || y == 0 || y == h - 1) return {};
    const Span above = ellipse_row(w, h, y - 1), below = ellipse_row(w, h, y + 1);
    const Span inner{std::max({row.from + 1, above.from, below.from}),
                     std::min({row.to - 1, above.to, below.to})};
    return inner.empty() ? Span{} : inner;
}

} // namespace platform::gfx
