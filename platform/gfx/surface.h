#pragma once
// A 32-bit pixel surface; what every window, bitmap and the screen draw into.

#include "platform/base/geometry.h"
#include "platform/gfx/color.h"

#include <cstddef>
#include <string>
#include <vector>

namespace platform::gfx {

class Surface {
  public:
    Surface() = default;
    Surface(int width, int height, Pixel fill = 0);
    // A surface on pixels that someone else owns and keeps for the surface's life (a host
    // window's framebuffer): rows of `width` pixels, `stride` pixels apart.
    static Surface view(Pixel* pixels, int width, int height, int stride);
    // A copy owns its pixels, also the copy of a view.
    Surface(const Surface& other);
    Surface& operator=(const Surface& other);
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface() = default;

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixels from one row to the next.
    int stride() const { return stride_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    Pixel* row(int y) { return data_ + static_cast<std::size_t>(y) * stride_; }
    const Pixel* row(int y) const { return data_ + static_cast<std::size_t>(y) * stride_; }
    Pixel at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Pixel p) { row(y)[x] = p; }
    // Whether the pixels belong to someone else.
    bool is_view() const { return data_ && data_ != pixels_.data(); }
    // Every pixel, row by row (a copy for a view).
    std::vector<Pixel> pixels() const;
    // Keeps the pixels that still fit; new ones take `fill`. A view becomes a surface of its own.
    void resize(int width, int height, Pixel fill = 0);
    void fill(const Rect& r, Pixel p); // clipped to the surface

  private:
    int width_ = 0, height_ = 0, stride_ = 0;
    std::vector<Pixel> pixels_;
    Pixel* data_ = nullptr;
};

// Block transfer (source copy) of `src_rect` of `src` to `dst` at `dst_pos`, clipped to both
// surfaces and to `dst_clip` (destination coordinates).
void blit(Surface& dst, Point dst_pos, const Surface& src, const Rect& src_rect,
          const Rect& dst_clip);

// `src` scaled to `size`, each pixel the average of the source area it covers: a whole
// enlargement repeats pixels, a reduction blends them.
Surface resample_area(const Surface& src, Size size);

// PNG files. write_png returns false (and leaves no file) on failure, and where the host has no
// libpng (the page, Windows).
bool write_png(const Surface& surface, const std::string& host_path);
// Reads a PNG (8-bit RGB or RGBA; alpha ignored); throws std::runtime_error when unreadable.
Surface read_png(const std::string& host_path);
Surface read_png_memory(const unsigned char* data, std::size_t size);

} // namespace platform::gfx
