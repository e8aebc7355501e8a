/*
 * Draws shapes and copies pictures into a surface. Public calls take canvas coordinates, add the
 * origin once and pass surface coordinates to the private helpers. The clip less the excluded
 * rectangles is kept as a list of pieces, and spans, stretches and single pixels are all confined
 * to it, so that list must be rebuilt whenever the clip or the exclusions change. Drawing calls
 * also report the area they may have changed to the listener, if there is one.
 */
#include "platform/gfx/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace platform::gfx {

namespace {

// The remainder of a negative number is negative in C++, so it is shifted into 0 to 7: -3 gives
// -3, then 5.
int mod8(int v) {
    return ((v % 8) + 8) % 8;
}

} // namespace

// Only a pointer to the surface is kept, so the surface must outlive the canvas.
Canvas::Canvas(Surface& surface) : surface_(&surface), clip_(surface.bounds()) {
    update_pieces();
}

Canvas::Canvas(Surface& surface, Point origin, const Rect& clip)
    : surface_(&surface), origin_(origin), clip_(clip.intersect(surface.bounds())) {
    update_pieces();
}

// The clip is stored in surface coordinates: moving the origin leaves it in place but changes what
// this returns.
Rect Canvas::clip() const {
    return clip_.offset(-origin_.x, -origin_.y);
}

void Canvas::set_clip(const Rect& canvas_rect) {
    set_clip_surface(canvas_rect.offset(origin_.x, origin_.y));
}

void Canvas::set_clip_surface(const Rect& surface_rect) {
    // Cutting the clip to the surface here is what lets the span and stretch helpers write to a
    // row without checking bounds.
    clip_ = surface_rect.intersect(surface_->bounds());
    update_pieces();
}

void Canvas::set_excluded(std::vector<Rect> surface_rects) {
    excluded_ = std::move(surface_rects);
    update_pieces();
}

void Canvas::update_pieces() {
    pieces_ = subtract(clip_, excluded_);
}

bool Canvas::visible(int sx, int sy) const {
    for (const Rect& p : pieces_)
        if (p.contains({sx, sy})) return true;
    return false;
}

void Canvas::touched(const Rect& surface_rect) const {
    if (!listener_) return;
    // Only the clip's pieces can have been drawn on: a window's frame, say, and not its client
    // area inside.
    for (const Rect& p : pieces_) {
        const Rect r = surface_rect.intersect(p);
        if (!r.empty()) listener_->damaged(r);
    }
}

Rect Canvas::draw_clip() const {
    // Excluded parts are not taken out here, so copy_rect can read source pixels that the source
    // canvas itself could not draw on.
    return clip_.intersect(surface_->bounds());
}

bool Canvas::brush_covers(int sx, int sy) const {
    switch (brush.style) {
    case BrushStyle::Solid:
        return true;
    case BrushStyle::Clear:
        return false;
    case BrushStyle::DiagCross: {
        const int x = sx - origin_.x, y = sy - origin_.y;
        // Measured from the origin, so the hatch moves with the canvas. At (1, 6) the sum is 7 and
        // the pixel is drawn; at (1, 2) the difference gives 7 and the sum 3, so it is left alone.
        return mod8(x - y) == 0 || mod8(x + y) == 7;
    }
    }
    return false;
}

void Canvas::span(int sy, int sx0, int sx1, Pixel p) {
    for (const Rect& c : pieces_) {
        if (sy < c.top || sy >= c.bottom) continue;
        const int from = std::max(sx0, c.left), to = std::min(sx1, c.right);
        if (from < to) std::fill(surface_->row(sy) + from, surface_->row(sy) + to, p);
    }
}

void Canvas::pen_span(int sy, int sx0, int sx1) {
    if (pen.style == PenStyle::Solid) span(sy, sx0, sx1, to_pixel(pen.color));
}

void Canvas::brush_span(int sy, int sx0, int sx1) {
    if (brush.style == BrushStyle::Clear) return;
    const Pixel p = to_pixel(brush.color);
    if (brush.style == BrushStyle::Solid) return span(sy, sx0, sx1, p);
    Pixel* row = surface_->row(sy);
    for (const Rect& c : pieces_) {
        if (sy < c.top || sy >= c.bottom) continue;
        for (int x = std::max(sx0, c.left); x < std::min(sx1, c.right); ++x)
            if (brush_covers(x, sy)) row[x] = p;
    }
}

void Canvas::set_pixel(int x, int y, Color c) {
    const int sx = x + origin_.x, sy = y + origin_.y;
    if (!visible(sx, sy)) return;
    surface_->set(sx, sy, to_pixel(c));
    touched({sx, sy, sx + 1, sy + 1});
}

Color Canvas::pixel(int x, int y) const {
    const int sx = x + origin_.x, sy = y + origin_.y;
    // Reading heeds only the surface's bounds, so pixels outside the clip can be read as well.
    if (!surface_->bounds().contains({sx, sy})) return -1;
    return from_pixel(surface_->at(sx, sy));
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    Rect r = Rect{left, top, right, bottom}.offset(origin_.x, origin_.y);
    if (r.empty()) return;
    touched(r);
    if (pen.style == PenStyle::Solid) {
        pen_span(r.top, r.left, r.right);
        pen_span(r.bottom - 1, r.left, r.right);
        for (int y = r.top + 1; y < r.bottom - 1; ++y) {
            pen_span(y, r.left, r.left + 1);
            pen_span(y, r.right - 1, r.right);
        }
        // The brush gets what is left inside the outline. A rectangle spanning 10 to 12 shrinks to
        // 11 to 11, so its spans are empty and only the pen shows.
        r = r.inflate(-1, -1);
    }
    for (int y = r.top; y < r.bottom; ++y) brush_span(y, r.left, r.right);
}

void Canvas::fill_rect(const Rect& r) {
    const Rect s = r.offset(origin_.x, origin_.y);
    if (brush.style == BrushStyle::Clear || s.empty()) return;
    for (int y = s.top; y < s.bottom; ++y) brush_span(y, s.left, s.right);
    touched(s);
}

void Canvas::frame_rect(const Rect& r) {
    const Rect s = r.offset(origin_.x, origin_.y);
    if (s.empty()) return;
    touched(s);
    brush_span(s.top, s.left, s.right);
    // The size checks here and below keep a frame one pixel high or wide from painting the same
    // pixels twice.
    if (s.height() > 1) brush_span(s.bottom - 1, s.left, s.right);
    for (int y = s.top + 1; y < s.bottom - 1; ++y) {
        brush_span(y, s.left, s.left + 1);
        if (s.width() > 1) brush_span(y, s.right - 1, s.right);
    }
}

void Canvas::line_to(int x, int y) {
    // Bresenham from the current position; the end point is not drawn.
    int x0 = pos_.x + origin_.x, y0 = pos_.y + origin_.y;
    const int x1 = x + origin_.x, y1 = y + origin_.y;
    // The position moves even with a clear pen, and is kept in canvas coordinates, so a later
    // change of origin shifts where the next line starts.
    pos_ = {x, y};
    if (pen.style != PenStyle::Solid) return;
    // Rectangles exclude their right and bottom edge, hence the + 1; the box also takes in the end
    // point, which is not drawn.
    touched({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1});
    const Pixel p = to_pixel(pen.color);
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int step_x = x0 < x1 ? 1 : -1, step_y = y0 < y1 ? 1 : -1;
    // dy is held negative, so err weighs both axes at once. From (0, 0) to (3, 1) it starts at 3 -
    // 1 = 2, and the pixels set are (0, 0), (1, 0) and (2, 1).
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (visible(x0, y0)) surface_->set(x0, y0, p);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += step_x;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += step_y;
        }
    }
}

void Canvas::bevel(const Rect& r, Color top_left, Color bottom_right, int width) {
    const Pixel light = to_pixel(top_left), dark = to_pixel(bottom_right);
    Rect s = r.offset(origin_.x, origin_.y);
    if (width > 0) touched(s);
    // Each turn draws one ring and steps a pixel inwards, stopping early when nothing is left.
    // Dark follows light, so a ring one pixel high or wide ends up dark.
    for (int i = 0; i < width && !s.empty(); ++i, s = s.inflate(-1, -1)) {
        // The top-right and bottom-left corners belong to the dark side.
        span(s.top, s.left, s.right - 1, light);
        for (int y = s.top + 1; y < s.bottom - 1; ++y) span(y, s.left, s.left + 1, light);
        span(s.bottom - 1, s.left, s.right, dark);
        for (int y = s.top; y < s.bottom - 1; ++y) span(y, s.right - 1, s.right, dark);
    }
}

void Canvas::copy_rect(const Rect& dst, const Canvas& src, const Rect& src_rect) {
    const Rect d = dst.offset(origin_.x, origin_.y);
    const Rect s = src_rect.offset(src.origin_.x, src.origin_.y);
    if (d.empty() || s.empty()) return;
    if (d.width() == s.width() && d.height() == s.height()) {
        // Source pixels outside the source's clip leave their destination as it was.
        const Rect from = s.intersect(src.draw_clip());
        if (from.empty()) return;
        // Only the part the source can supply is reported, moved from source to destination by the
        // distance between the two corners.
        touched(from.offset(d.left - s.left, d.top - s.top));
        for (const Rect& c : pieces_)
            blit(*surface_, {d.left + (from.left - s.left), d.top + (from.top - s.top)},
                 *src.surface_, from, c);
        return;
    }
    stretch(d, *src.surface_, s, src.draw_clip(), nullptr);
}

void Canvas::draw_surface(int x, int y, int w, int h, const Surface& picture, Pixel transparent,
                          bool use_transparent) {
    const Rect d = Rect::from_size(x, y, w, h).offset(origin_.x, origin_.y);
    // The picture's bounds serve as both source rectangle and source clip, so the whole picture is
    // scaled.
    stretch(d, picture, picture.bounds(), picture.bounds(),
            use_transparent ? &transparent : nullptr);
}

void Canvas::stretch(const Rect& d, const Surface& src, const Rect& s, const Rect& src_clip,
                     const Pixel* transparent) {
    if (d.empty() || s.empty()) return;
    touched(d);
    for (const Rect& piece : pieces_) stretch_piece(piece, d, src, s, src_clip, transparent);
}

void Canvas::stretch_piece(const Rect& piece, const Rect& d, const Surface& src, const Rect& s,
                           const Rect& src_clip, const Pixel* transparent) {
    const Rect c = piece.intersect(d);
    const Rect sc = src_clip.intersect(src.bounds());
    for (int y = c.top; y < c.bottom; ++y) {
        // Each destination row picks one source row, rounding down: 2 rows stretched to 4 are read
        // as 0, 0, 1, 1, and 4 shrunk to 2 as 0, 2. The offset counts from d, not from the piece,
        // so neighbouring pieces join without a seam. The product is formed in long long so that
        // large sizes do not overflow.
        const int sy =
            s.top + static_cast<int>(static_cast<long long>(y - d.top) * s.height() / d.height());
        if (sy < sc.top || sy >= sc.bottom) continue;
        const Pixel* in = src.row(sy);
        Pixel* out = surface_->row(y);
        for (int x = c.left; x < c.right; ++x) {
            const int sx = s.left + static_cast<int>(static_cast<long long>(x - d.left) *
                                                     s.width() / d.width());
            if (sx < sc.left || sx >= sc.right) continue;
            // The key is compared with the source pixel as stored, and a match leaves the
            // destination showing.
            if (transparent && in[sx] == *transparent) continue;
            out[x] = in[sx];
        }
    }
}

} // namespace platform::gfx
