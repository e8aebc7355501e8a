// The inscribed ellipse: exact small shapes, and for every size a closed, symmetric outline
// that a border flood fill from the centre fills completely without leaking.

#include "picture.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/ellipse.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

using testing::black;
using testing::picture;
using testing::red;
using testing::silver;
using testing::white;
using Rows = std::vector<std::string>;

const testing::Legend legend{{white, '.'}, {black, '#'}, {silver, 'o'}, {red, 'r'}};

// The shape, independently of the drawing code: pixel centres inside the ideal ellipse.
bool in_ellipse(int w, int h, int x, int y) {
    const std::int64_t W = w, H = h, d = 2 * x + 1 - w, e = 2 * y + 1 - h;
    return d * d * H * H + e * e * W * W <= W * W * H * H;
}

// A w x h ellipse drawn at (1, 1) of a canvas whose origin sits at (2, 3) of the surface,
// black pen and silver brush on white.
struct Drawn {
    Surface surface;
    Canvas canvas;
    Drawn(int w, int h) : surface(w + 5, h + 6, white), canvas(surface, {2, 3}, surface.bounds()) {
        canvas.pen.color = colors::Black;
        canvas.brush.color = colors::Silver;
        canvas.ellipse(1, 1, 1 + w, 1 + h);
    }
    Pixel at(int x, int y) const { return surface.at(3 + x, 4 + y); } // box coordinates
};

TEST(GfxEllipse, SmallShapesAreExact) {
    struct Case {
        int w, h;
        Rows rows;
    };
    const Case cases[] = {
        {2, 2, {"##", "##"}},
        {3, 3, {"###", "#o#", "###"}},
        {4, 4, {".##.", "#oo#", "#oo#", ".##."}},
        {5, 5, {".###.", "#ooo#", "#ooo#", "#ooo#", ".###."}},
        {7, 7, {"..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.."}},
        {6, 3, {".####.", "#oooo#", ".####."}},
        {3, 6, {".#.", "#o#", "#o#", "#o#", "#o#", ".#."}},
        {1, 3, {"#", "#", "#"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.w << "x" << k.h);
        Drawn d(k.w, k.h);
        EXPECT_EQ(picture(d.surface, Rect::from_size(3, 4, k.w, k.h), legend), k.rows);
        EXPECT_EQ(testing::ink_bounds(d.surface, white), Rect::from_size(3, 4, k.w, k.h));
    }
}

TEST(GfxEllipse, PegAtStepOneTakesItsColourInside) {
    // A 5-pixel peg: ring of 12, a 3 x 3 inside that the fill from the centre covers.
    Drawn d(5, 5);
    d.canvas.brush.color = colors::Red;
    EXPECT_TRUE(d.canvas.flood_fill(1 + 2, 1 + 2, colors::Black));
    EXPECT_EQ(picture(d.surface, Rect::from_size(3, 4, 5, 5), legend),
              (Rows{".###.", "#rrr#", "#rrr#", "#rrr#", ".###."}));
    // A 2-pixel mark is all outline: the fill from its centre finds the pen colour.
    Drawn mark(2, 2);
    EXPECT_FALSE(mark.canvas.flood_fill(1 + 1, 1 + 1, colors::Black));
}

TEST(GfxEllipse, ClearPenGivesTheWholeShapeToTheBrush) {
    Surface s(9, 8, white);
    Canvas c(s);
    c.pen.style = PenStyle::Clear;
    c.brush.color = colors::Silver;
    c.ellipse(0, 0, 9, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x) EXPECT_EQ(s.at(x, y), in_ellipse(9, 8, x, y) ? silver : white);
}

// Checks one size: the shape is the ideal one, mirror-symmetric, its outline is exactly the
// pixels with a 4-neighbour outside, and a fill from the centre turns all of the inside red and
// nothing else. Returns a description of the first fault, or "".
std::string check_size(int w, int h) {
    Drawn d(w, h);
    const auto in = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h && in_ellipse(w, h, x, y);
    };
    const auto where = [](int x, int y) {
        return " at " + std::to_string(x) + "," + std::to_string(y);
    };
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) {
            const bool outline =
                in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1));
            const Pixel want = !in(x, y) ? white : outline ? black : silver;
            if (d.at(x, y) != want) return "shape" + where(x, y);
            if (x >= 0 && y >= 0 && x < w && y < h &&
                (d.at(x, y) != d.at(w - 1 - x, y) || d.at(x, y) != d.at(x, h - 1 - y) ||
                 (w == h && d.at(x, y) != d.at(y, x))))
                return "symmetry" + where(x, y);
        }
    const int cx = w / 2, cy = h / 2;
    if (d.at(cx, cy) != silver) return w >= 3 && h >= 3 && w == h ? "centre on the outline" : "";
    d.canvas.brush.color = colors::Red;
    if (!d.canvas.flood_fill(1 + cx, 1 + cy, colors::Black)) return "fill did nothing";
    for (int y = -3; y < h + 2; ++y)
        for (int x = -2; x < w + 2; ++x) {
            const Pixel p = d.surface.at(3 + x, 4 + y);
            if (!in(x, y) && p != white) return "leak" + where(x, y);
            if (p == silver) return "unfilled" + where(x, y);
        }
    return "";
}

TEST(GfxEllipse, EverySquareUpTo500IsClosedSymmetricAndFillsCompletely) {
    for (int s = 2; s <= 500; ++s) ASSERT_EQ(check_size(s, s), "") << s << "x" << s;
}

TEST(GfxEllipse, FlatAndTallBoxesAreClosedSymmetricAndFillCompletely) {
    for (int w = 1; w <= 64; ++w)
        for (int h = 1; h <= 64; ++h) ASSERT_EQ(check_size(w, h), "") << w << "x" << h;
    for (auto [w, h] : {std::pair{500, 7}, {7, 500}, {333, 120}, {120, 333}, {499, 498}})
        ASSERT_EQ(check_size(w, h), "") << w << "x" << h;
}

TEST(GfxEllipse, RowsOfTheGeometryMatchTheDrawing) {
    EXPECT_EQ(ellipse_row(5, 5, 0).from, 1);
    EXPECT_EQ(ellipse_row(5, 5, 0).to, 4);
    EXPECT_EQ(ellipse_inner_row(5, 5, 2).from, 1);
    EXPECT_EQ(ellipse_inner_row(5, 5, 2).to, 4);
    EXPECT_TRUE(ellipse_inner_row(5, 5, 0).empty());
    EXPECT_TRUE(ellipse_row(5, 5, 5).empty());
    EXPECT_TRUE(ellipse_row(max_ellipse_extent + 1, 5, 2).empty());
}

} // namespace
} // namespace platform::gfx
