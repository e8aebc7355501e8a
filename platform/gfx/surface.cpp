/*
 * Keeps 32-bit pixels either in the surface's own vector or in memory lent by someone else, and
 * copies, fills and scales them. Pixels are reached through data_ and stride_, so blit, fill and
 * resample_area work alike on both kinds. An owned surface has packed rows and data_ equal to
 * pixels_.data(), so code that replaces pixels_ must set data_ again.
 */
#include "platform/gfx/surface.h"

#include <algorithm>
#include <cstring>

namespace platform::gfx {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), stride_(width_),
      pixels_(static_cast<std::size_t>(width_) * height_, fill), data_(pixels_.data()) {}

Surface Surface::view(Pixel* pixels, int width, int height, int stride) {
    // pixels_ stays empty here, so a non-null data_ differs from its pointer, which is how
    // is_view() knows a view.
    Surface s;
    s.width_ = std::max(width, 0);
    s.height_ = std::max(height, 0);
    s.stride_ = stride;
    s.data_ = pixels;
    return s;
}

Surface::Surface(const Surface& other)
    : width_(other.width_), height_(other.height_), stride_(other.width_), pixels_(other.pixels()),
      data_(pixels_.data()) {}

Surface& Surface::operator=(const Surface& other) {
    if (this != &other) *this = Surface(other);
    return *this;
}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_), height_(other.height_), stride_(other.stride_),
      pixels_(std::move(other.pixels_)), data_(other.data_) {
    other = Surface();
}

Surface& Surface::operator=(Surface&& other) noexcept {
    if (this == &other) return *this;
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
    pixels_ = std::move(other.pixels_);
    data_ = other.data_;
    // The moved vector keeps its buffer, so the data_ taken over above still fits it. A source
    // left with its old pointer would pass for a view.
    other.width_ = other.height_ = other.stride_ = 0;
    other.pixels_.clear();
    other.data_ = nullptr;
    return *this;
}

std::vector<Pixel> Surface::pixels() const {
    if (!is_view()) return pixels_;
    std::vector<Pixel> out;
    out.reserve(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) out.insert(out.end(), row(y), row(y) + width_);
    return out;
}

void Surface::resize(int width, int height, Pixel fill) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // A view of the same size goes on, since it must end up with pixels of its own.
    if (width == width_ && height == height_ && !is_view()) return;
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height, fill);
    const int keep_w = std::min(width, width_), keep_h = std::min(height, height_);
    for (int y = 0; y < keep_h; ++y)
        std::copy_n(row(y), keep_w, pixels.data() + static_cast<std::size_t>(y) * width);
    // Replaced only after the copy, because row() needs the old data_ and stride_. From 4x3 to
    // 6x2, two rows of four pixels are kept and columns 4 and 5 take the fill.
    pixels_ = std::move(pixels);
    data_ = pixels_.data();
    width_ = width;
    height_ = height;
    stride_ = width;
}

void Surface::fill(const Rect& r, Pixel p) {
    const Rect c = r.intersect(bounds());
    for (int y = c.top; y < c.bottom; ++y) std::fill(row(y) + c.left, row(y) + c.right, p);
}

void blit(Surface& dst, Point dst_pos, const Surface& src, const Rect& src_rect,
          const Rect& dst_clip) {
    // Clip the source, then the destination, keeping both rectangles the same size.
    const Rect s = src_rect.intersect(src.bounds());
    if (s.empty()) return;
    // The shift comes from the unclipped rectangle: with src_rect.left at -3 and dst_pos.x at 10,
    // dx is 13, so source column 0 lands at 13 and not at 10.
    const int dx = dst_pos.x - src_rect.left, dy = dst_pos.y - src_rect.top;
    const Rect d = s.offset(dx, dy).intersect(dst.bounds()).intersect(dst_clip);
    if (d.empty()) return;
    const int w = d.width();
    const auto copy_row = [&](int y) {
        std::memmove(dst.row(y) + d.left, src.row(y - dy) + (d.left - dx), w * sizeof(Pixel));
    };
    // Within one surface, copy rows in the order that reads each before it is overwritten.
    if (&dst == &src && dy > 0) {
        for (int y = d.bottom - 1; y >= d.top; --y) copy_row(y);
    } else {
        for (int y = d.top; y < d.bottom; ++y) copy_row(y);
    }
}

Surface resample_area(const Surface& src, Size size) {
    Surface out(size.width, size.height);
    const long sw = src.width(), sh = src.height(), dw = size.width, dh = size.height;
    if (sw <= 0 || sh <= 0) return out;
    // Destination pixel x covers [x * sw, (x + 1) * sw) and source pixel i covers
    // [i * dw, (i + 1) * dw), both in units of 1 / (dw * sw) of the picture's width.
    const auto overlap = [](long d, long s_len, long i, long d_len) {
        return std::max(0L, std::min((d + 1) * s_len, (i + 1) * d_len) -
                                std::max(d * s_len, i * d_len));
    };
    for (long y = 0; y < dh; ++y) {
        for (long x = 0; x < dw; ++x) {
            long sum[3] = {0, 0, 0};
            for (long j = y * sh / dh; j < sh && j * dh < (y + 1) * sh; ++j) {
                const long wy = overlap(y, sh, j, dh);
                for (long i = x * sw / dw; i < sw && i * dw < (x + 1) * sw; ++i) {
                    const long w = wy * overlap(x, sw, i, dw);
                    const Pixel p = src.at(static_cast<int>(i), static_cast<int>(j));
                    sum[0] += w * ((p >> 16) & 0xFF);
                    sum[1] += w * ((p >> 8) & 0xFF);
                    sum[2] += w * (p & 0xFF);
                }
            }
            // The weights of one destination pixel add up to sw across and sh down. Going from 3
            // columns to 2, pixel 0 covers [0, 3) and takes source pixels 0 and 1 with weights 2
            // and 1. Adding half the total rounds to nearest.
            const long total = sw * sh;
            Pixel p = 0;
            for (const long c : sum) p = (p << 8) | static_cast<Pixel>((c + total / 2) / total);
            out.set(static_cast<int>(x), static_cast<int>(y), p);
        }
    }
    return out;
}

} // namespace platform::gfx
