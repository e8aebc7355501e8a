// The canvas's ellipse and its border flood fill.

#include "platform/gfx/canvas.h"
#include "platform/gfx/ellipse.h"

#include <algorithm>
#include <vector>

namespace platform::gfx {

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    const int w = right - left, h = bottom - top;
    // An empty box, or one beyond the limit on either side, draws and reports nothing.
    if (w <= 0 || h <= 0 || w > max_ellipse_extent || h > max_ellipse_extent) return;
    const int sx = left + origin_.x, sy = top + origin_.y;
    touched(Rect::from_size(sx, sy, w, h));
    const Rect c = draw_clip();
    // Rows are counted from the top of the box, as ellipse_row expects, and limited to those the
    // clip can show: with sy at -5 and the clip's top at 0, drawing starts at row 5.
    const int y0 = std::max(0, c.top - sy), y1 = std::min(h, c.bottom - sy);
    for (int y = y0; y < y1; ++y) {
        const Span row = ellipse_row(w, h, y);
        if (row.empty()) continue;
        if (pen.style != PenStyle::Solid) {
            brush_span(sy + y, sx + row.from, sx + row.to);
            continue;
        }
        const Span inner = ellipse_inner_row(w, h, y);
        // Where a row has no inside, the outline takes all of it.
        if (inner.empty()) {
            pen_span(sy + y, sx + row.from, sx + row.to);
            continue;
        }
        pen_span(sy + y, sx + row.from, sx + inner.from);
        brush_span(sy + y, sx + inner.from, sx + inner.to);
        pen_span(sy + y, sx + inner.to, sx + row.to);
    }
}

namespace {

// The spans of one row already taken by a fill, sorted by their start.
using RowSpans = std::vector<Span>;

// upper_bound finds the first span that starts after x, so only the one before it can hold x. With
// spans 2-5 and 8-12, x = 9 is looked up in 8-12. This relies on take keeping the spans sorted.
bool taken(const RowSpans& spans, int x) {
    auto it = std::upper_bound(spans.begin(), spans.end(), x,
                               [](int v, const Span& s) { return v < s.from; });
    return it != spans.begin() && std::prev(it)->contains(x);
}

void take(RowSpans& spans, Span s) {
    auto it = std::upper_bound(spans.begin(), spans.end(), s.from,
                               [](int v, const Span& t) { return v < t.from; });
    spans.insert(it, s);
}

} // namespace

bool Canvas::flood_fill(int x, int y, Color border) {
    const Rect c = draw_clip();
    const Point start{x + origin_.x, y + origin_.y};
    const Pixel wall = to_pixel(border);
    // visible has to come first: it rules out points outside the surface before the pixel is read.
    if (!visible(start.x, start.y) || surface_->at(start.x, start.y) == wall) return false;
    if (brush.style == BrushStyle::Clear) return false;

    // Scan-line fill: find the whole region first, then paint it, so that the brush colour
    // (even when it equals the border) and a hatch's untouched pixels cannot mislead the search.
    std::vector<RowSpans> rows(static_cast<std::size_t>(c.height()));
    std::vector<Point> seeds{start};
    // Left-out parts of the clip stop the fill like the border does.
    const bool whole = pieces_.size() == 1;
    const auto open = [&](int px, int py) {
        return surface_->at(px, py) != wall && (whole || visible(px, py));
    };
    while (!seeds.empty()) {
        const Point seed = seeds.back();
        seeds.pop_back();
        RowSpans& spans = rows[static_cast<std::size_t>(seed.y - c.top)];
        // Several seeds can lie in the same run. The first one popped takes the whole run and the
        // others are dropped here, without which the search would go back and forth between rows
        // forever.
        if (taken(spans, seed.x)) continue;
        int from = seed.x, to = seed.x + 1;
        while (from > c.left && open(from - 1, seed.y)) --from;
        while (to < c.right && open(to, seed.y)) ++to;
        take(spans, {from, to});
        for (int ny : {seed.y - 1, seed.y + 1}) {
            if (ny < c.top || ny >= c.bottom) continue;
            // Pushes one seed for each open run touching this span: over columns 2 to 9 with a
            // wall at 5, the seeds are 2 and 6. The run's full width, which may reach past this
            // span, is found when its seed is popped.
            for (int nx = from; nx < to; ++nx) {
                if (!open(nx, ny)) continue;
                seeds.push_back({nx, ny});
                while (nx + 1 < to && open(nx + 1, ny)) ++nx;
            }
        }
    }
    // Starts inside out so that the first span sets all four edges; there is at least one, since
    // the start point was open.
    Rect filled{c.right, c.bottom, c.left, c.top};
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (const Span& s : rows[i]) {
            const int row = c.top + static_cast<int>(i);
            brush_span(row, s.from, s.to);
            filled = {std::min(filled.left, s.from), std::min(filled.top, row),
                      std::max(filled.right, s.to), std::max(filled.bottom, row + 1)};
        }
    touched(filled);
    return true;
}

} // namespace platform::gfx
