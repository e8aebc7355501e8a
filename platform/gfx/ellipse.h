#pragma once
// The pixels of an ellipse inscribed in a w x h box. A pixel belongs to it when its centre lies
// inside the ideal ellipse; the outline is every such pixel with a 4-neighbour outside. So the
// shape is mirror-symmetric, and a 4-connected fill from inside can never cross the outline.

namespace platform::gfx {

// Columns [from, to) of one row, relative to the box.
struct Span {
    int from = 0, to = 0;
    constexpr bool empty() const { return to <= from; }
    constexpr bool contains(int x) const { return x >= from && x < to; }
};

// Boxes wider or higher than this are not drawn.
inline constexpr int max_ellipse_extent = 32767;

// Row y (0 <= y < h) of the ellipse.
Span ellipse_row(int w, int h, int y);
// The part of row y that is not on the outline.
Span ellipse_inner_row(int w, int h, int y);

} // namespace platform::gfx
