#pragma once
// A drawing context bound to a surface, with an origin and a clip rectangle, in the manner of
// the old device context: rectangles and ellipses exclude their right and bottom edge, the pen
// draws the outline and the brush the inside, flood fills stop at a border colour.

#include "platform/base/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"

#include <string_view>
#include <utility>
#include <vector>

namespace platform::gfx {

enum class PenStyle { Solid, Clear };
struct Pen {
    Color color = colors::Black;
    PenStyle style = PenStyle::Solid; // always one pixel wide
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle {
    Solid,
    Clear,
    // The 8 x 8 diagonal cross hatch, aligned to the canvas origin: pixels where (x - y) mod 8
    // is 0 or (x + y) mod 8 is 7. Only its lines are drawn; the background shows through.
    DiagCross,
};
struct Brush {
    Color color = colors::White;
    BrushStyle style = BrushStyle::Solid;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// Text placement for Canvas::draw_text.
namespace text {
inline constexpr unsigned Left = 0x0000;
inline constexpr unsigned Center = 0x0001;
inline constexpr unsigned Right = 0x0002;
inline constexpr unsigned VCenter = 0x0004;
inline constexpr unsigned Bottom = 0x0008;
inline constexpr unsigned WordBreak = 0x0010;
inline constexpr unsigned SingleLine = 0x0020;
inline constexpr unsigned NoPrefix = 0x0800; // "&" is shown as is, not as an underline
} // namespace text

// Told which parts of its surface a canvas drew on: rectangles in surface coordinates, within
// the pieces of the canvas's clip, that hold every pixel a drawing operation may have changed.
class DamageListener {
  public:
    virtual void damaged(const Rect& surface_rect) = 0;

  protected:
    ~DamageListener() = default;
};

class Canvas {
  public:
    // Coordinates given to the canvas are relative to `origin` in the surface; drawing is
    // clipped to `clip` (surface coordinates) and to the surface.
    explicit Canvas(Surface& surface);
    Canvas(Surface& surface, Point origin, const Rect& clip);

    Pen pen;
    Brush brush;
    Font font;

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }
    Point origin() const { return origin_; }
    void set_origin(Point origin) { origin_ = origin; }
    // The clip in canvas coordinates; setting it also clips to the surface.
    Rect clip() const;
    void set_clip(const Rect& canvas_rect);
    void set_clip_surface(const Rect& surface_rect);
    Rect clip_surface() const { return clip_; }
    // Leaves out parts of the clip (surface coordinates), as a window's device context leaves
    // out its child windows. Setting the clip keeps them.
    void set_excluded(std::vector<Rect> surface_rects);
    const std::vector<Rect>& excluded() const { return excluded_; }
    // The clip as disjoint rectangles (surface coordinates): the clip less the excluded parts.
    const std::vector<Rect>& clip_pieces() const { return pieces_; }
    // Whether a surface pixel may be drawn.
    bool visible(int sx, int sy) const;
    // Where drawing is reported (nobody by default); copies of the canvas report there too.
    void report_damage_to(DamageListener* listener) { listener_ = listener; }

    void set_pixel(int x, int y, Color c);
    Color pixel(int x, int y) const; // plain RGB; -1 outside the surface

    // Outline with the pen, inside with the brush; with a clear pen the brush fills it all.
    void rectangle(int left, int top, int right, int bottom);
    void rectangle(const Rect& r) { rectangle(r.left, r.top, r.right, r.bottom); }
    // The ellipse inscribed in the box (see ellipse.h), outline and inside as for rectangles.
    void ellipse(int left, int top, int right, int bottom);
    // Fills with the brush, no outline.
    void fill_rect(const Rect& r);
    // One-pixel frame in the brush colour.
    void frame_rect(const Rect& r);
    // Border flood fill: from (x, y), 4-connected, over every pixel not of `border`, with the
    // brush. A hatch is aligned to the canvas origin. Nothing happens when (x, y) is outside
    // the clip or already of the border colour; returns whether anything was filled.
    bool flood_fill(int x, int y, Color border);

    void move_to(int x, int y) { pos_ = {x, y}; }
    Point pen_pos() const { return pos_; }
    // A line with the pen from the current position, excluding its end point.
    void line_to(int x, int y);

    // A 3D frame of `width` pixels: top and left in `top_left`, bottom and right in
    // `bottom_right`.
    void bevel(const Rect& r, Color top_left, Color bottom_right, int width = 1);

    // Text with its top-left at (x, y) in the font's colour; the background is left as it is.
    void text_out(int x, int y, std::string_view utf8);
    Size text_extent(std::string_view utf8) const;
    // Text inside `r` aligned by text:: flags and clipped to it. Unless NoPrefix, "&x"
    // underlines x and "&&" is one "&". Lines end at line breaks (ignored with SingleLine) and,
    // with WordBreak, between words that would pass r's width; VCenter and Bottom place the
    // whole block. Returns the height of the text drawn (lines times the font's line height).
    int draw_text(const Rect& r, std::string_view utf8, unsigned flags);
    // Measures what draw_text would take; with WordBreak the width is that of r (or of a
    // longer word).
    Size measure_text(const Rect& r, std::string_view utf8, unsigned flags) const;

    // Block transfer (source copy) from another canvas, clipped at both: pixels outside the
    // source's clip leave the destination as it was. Rectangles of different sizes stretch.
    void copy_rect(const Rect& dst, const Canvas& src, const Rect& src_rect);
    // Draws a picture at (x, y) scaled to w x h; with `use_transparent`, pixels equal to
    // `transparent` are skipped.
    void draw_surface(int x, int y, int w, int h, const Surface& picture, Pixel transparent = 0,
                      bool use_transparent = false);

  private:
    // Helpers take surface coordinates and clip to the clip and the surface.
    Rect draw_clip() const;
    bool brush_covers(int sx, int sy) const;
    void span(int sy, int sx0, int sx1, Pixel p);
    void pen_span(int sy, int sx0, int sx1);
    void brush_span(int sy, int sx0, int sx1);
    void stretch(const Rect& dst, const Surface& src, const Rect& src_rect, const Rect& src_clip,
                 const Pixel* transparent);
    void stretch_piece(const Rect& piece, const Rect& dst, const Surface& src, const Rect& src_rect,
                       const Rect& src_clip, const Pixel* transparent);

    void update_pieces();
    // Reports a part of the surface that drawing may have changed.
    void touched(const Rect& surface_rect) const;

    Surface* surface_;
    DamageListener* listener_ = nullptr;
    Point origin_{};
    Rect clip_{};
    std::vector<Rect> excluded_;
    std::vector<Rect> pieces_;
    Point pos_{};
};

// Saves pen, brush, font, origin and clip of a canvas and restores them when it goes.
class CanvasState {
  public:
    explicit CanvasState(Canvas& c)
        : c_(c), pen_(c.pen), brush_(c.brush), font_(c.font), origin_(c.origin()),
          clip_(c.clip_surface()), excluded_(c.excluded()) {}
    ~CanvasState() {
        c_.pen = pen_;
        c_.brush = brush_;
        c_.font = font_;
        c_.set_origin(origin_);
        c_.set_clip_surface(clip_);
        c_.set_excluded(std::move(excluded_));
    }
    CanvasState(const CanvasState&) = delete;
    CanvasState& operator=(const CanvasState&) = delete;

  private:
    Canvas& c_;
    Pen pen_;
    Brush brush_;
    Font font_;
    Point origin_;
    Rect clip_;
    std::vector<Rect> excluded_;
};

} // namespace platform::gfx
