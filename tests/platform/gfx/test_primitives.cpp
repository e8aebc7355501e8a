// Rectangles, lines, frames and pixels, and the clipping of every primitive.

#include "picture.h"
#include "platform/gfx/canvas.h"

#include <functional>
#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

using testing::black;
using testing::grey;
using testing::picture;
using testing::red;
using testing::white;
using Rows = std::vector<std::string>;

// One character per colour lets the expected pictures below be read as drawings.
const testing::Legend legend{{white, '.'}, {black, '#'}, {red, 'o'}, {grey, 'g'}};

// The canvas returned draws into `s`, so the surface has to outlive it.
Canvas pen_and_brush(Surface& s) {
    Canvas c(s);
    c.pen = {colors::Black, PenStyle::Solid};
    c.brush = {colors::Red, BrushStyle::Solid};
    return c;
}

TEST(GfxRectangle, ExcludesRightAndBottomEdge) {
    Surface s(8, 6, white);
    Canvas c = pen_and_brush(s);
    // Covers columns 1 to 5 and rows 1 to 4. The pen takes the outermost pixels, which leaves the
    // brush an inside of 3 by 2.
    c.rectangle(1, 1, 6, 5);
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"........", //
                                                    ".#####..", //
                                                    ".#ooo#..", //
                                                    ".#ooo#..", //
                                                    ".#####..", //
                                                    "........"}));
    Surface swapped(8, 6, white);
    // The same corners in the opposite order must give the same pixels.
    pen_and_brush(swapped).rectangle(6, 5, 1, 1);
    EXPECT_EQ(swapped.pixels(), s.pixels());
}

TEST(GfxRectangle, ClearPenLetsTheBrushFillItAllAndClearBrushLeavesTheInside) {
    Surface s(8, 6, white);
    Canvas c = pen_and_brush(s);
    c.pen.style = PenStyle::Clear;
    // Columns 1 to 3 and rows 1 to 2, all in the brush colour: without an outline the fill is not
    // drawn in by a pixel.
    c.rectangle(1, 1, 4, 3);
    c.pen.style = PenStyle::Solid;
    c.brush.style = BrushStyle::Clear;
    // Starts at column 4, right beside the filled part, so a pixel too far to the left would
    // overwrite red.
    c.rectangle(4, 2, 8, 6);
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"........", //
                                                    ".ooo....", //
                                                    ".ooo####", //
                                                    "....#..#", //
                                                    "....#..#", //
                                                    "....####"}));
}

TEST(GfxRectangle, FollowsTheCanvasOrigin) {
    Surface s(6, 5, white);
    // Canvas point (0, 0) lies at surface (2, 1), while the clip is given in surface coordinates.
    Canvas c(s, {2, 1}, s.bounds());
    c.pen.color = colors::Black;
    c.brush.color = colors::Red;
    c.rectangle(0, 0, 3, 3);
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"......", //
                                                    "..###.", //
                                                    "..#o#.", //
                                                    "..###.", //
                                                    "......"}));
    // Canvas (1, 1) is surface (3, 2), the middle of the rectangle.
    EXPECT_EQ(c.pixel(1, 1), colors::Red);
    // -3 + 2 is column -1, off the surface, which is answered by -1 instead of a colour.
    EXPECT_EQ(c.pixel(-3, 0), -1);
}

TEST(GfxRectangle, FillAndFrameUseTheBrushOnly) {
    Surface s(8, 5, white);
    Canvas c = pen_and_brush(s);
    c.fill_rect({0, 0, 3, 2});
    c.brush.color = colors::Gray;
    // The frame is one pixel wide in the brush colour. The pen is solid black all the while, so a
    // "#" in the picture would show that it was used.
    c.frame_rect({3, 1, 8, 5});
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"ooo.....", //
                                                    "oooggggg", //
                                                    "...g...g", //
                                                    "...g...g", //
                                                    "...ggggg"}));
}

TEST(GfxLine, RunsFromThePenPositionAndLeavesOutTheEndPoint) {
    struct Case {
        Point from, to;
        Rows expected;
    };
    // The last case shows how a slanted line rounds. Going from (0, 3) to (6, 0) it rises half a
    // row per column: at x 1 the exact height is 2.5 and row 2 is drawn, at x 3 it is 1.5 and row
    // 1 is drawn. A tie thus goes to the next row in the direction of travel.
    const Case cases[] = {
        {{0, 1}, {5, 1}, {"......", "#####.", "......", "......"}},
        {{5, 2}, {0, 2}, {"......", "......", ".#####", "......"}},
        {{1, 0}, {1, 3}, {".#....", ".#....", ".#....", "......"}},
        {{0, 0}, {3, 3}, {"#.....", ".#....", "..#...", "......"}},
        {{0, 3}, {6, 0}, {".....#", "...##.", ".##...", "#....."}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message()
                     << k.from.x << "," << k.from.y << " to " << k.to.x << "," << k.to.y);
        Surface s(6, 4, white);
        Canvas c = pen_and_brush(s);
        c.move_to(k.from.x, k.from.y);
        c.line_to(k.to.x, k.to.y);
        EXPECT_EQ(picture(s, s.bounds(), legend), k.expected);
        // The pen stands on the end point although that pixel was left out, so a following line_to
        // starts there and closes the gap.
        EXPECT_EQ(c.pen_pos(), k.to);
    }
}

TEST(GfxLine, ClearPenOnlyMoves) {
    Surface s(4, 4, white);
    Canvas c = pen_and_brush(s);
    c.pen.style = PenStyle::Clear;
    c.move_to(0, 0);
    c.line_to(3, 3);
    EXPECT_EQ(c.pen_pos(), (Point{3, 3}));
    // An empty Rect is how ink_bounds reports that nothing differs from the background.
    EXPECT_EQ(testing::ink_bounds(s, white), Rect{});
}

TEST(GfxBevel, LightTopLeftDarkBottomRightRingByRing) {
    Surface s(7, 6, red);
    Canvas c(s);
    // Each of the two rings is one pixel wide. The dark sides take the corners they share with the
    // light ones, top right and bottom left: (6, 0) and (0, 5) are grey, and so are (5, 1) and (1,
    // 4) one ring further in. The 3 by 2 inside is not painted.
    c.bevel({0, 0, 7, 6}, colors::White, colors::Gray, 2);
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"......g", //
                                                    ".....gg", //
                                                    "..ooogg", //
                                                    "..ooogg", //
                                                    ".gggggg", //
                                                    "ggggggg"}));
}

TEST(GfxPixel, SetIsClippedAndGetReadsTheSurface) {
    Surface s(4, 4, white);
    Canvas c(s, {1, 1}, {0, 0, 3, 3});
    c.set_pixel(0, 0, colors::Red);
    c.set_pixel(2, 2, colors::Red); // surface (3, 3): outside the clip
    c.set_pixel(-5, 0, colors::Red);
    EXPECT_EQ(s.at(1, 1), red);
    EXPECT_EQ(s.at(3, 3), white);
    // Reading ignores the clip: surface (3, 3) lies outside it and still gives its colour. Only a
    // point off the surface, such as canvas column 3 at surface column 4, gives -1.
    EXPECT_EQ(c.pixel(2, 2), colors::White);
    EXPECT_EQ(c.pixel(3, 0), -1);
    // clip() answers in canvas coordinates, so the origin is taken off: 0 - 1 = -1 and 3 - 1 = 2.
    EXPECT_EQ(c.clip(), (Rect{-1, -1, 2, 2}));
}

// Every primitive, drawn across the edges of the target.
const std::vector<std::pair<const char*, std::function<void(Canvas&)>>>& primitives() {
    // Built once and shared by the tests that loop over it. The coordinates assume a target of
    // about 40 by 30, so that each primitive crosses an edge of it.
    static const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> list{
        {"rectangle", [](Canvas& c) { c.rectangle(-5, -4, 20, 12); }},
        {"hatched rectangle",
         [](Canvas& c) {
             // Some entries change the canvas they draw on, such as its brush here, so the tests
             // make new canvases for each primitive.
             c.brush.style = BrushStyle::DiagCross;
             c.rectangle(25, 15, 48, 40);
         }},
        {"ellipse", [](Canvas& c) { c.ellipse(22, -9, 47, 14); }},
        {"ellipse below", [](Canvas& c) { c.ellipse(-6, 18, 18, 36); }},
        {"line",
         [](Canvas& c) {
             c.move_to(-10, 3);
             c.line_to(50, 28);
         }},
        {"fill",
         [](Canvas& c) {
             c.fill_rect({30, -3, 45, 8});
         }},
        {"frame",
         [](Canvas& c) {
             c.frame_rect({-2, 10, 44, 33});
         }},
        {"bevel",
         [](Canvas& c) {
             c.bevel({5, 5, 41, 31}, colors::White, colors::Gray, 3);
         }},
        {"text", [](Canvas& c) { c.text_out(-4, 20, "Hallo Welt"); }},
        {"text in a box",
         [](Canvas& c) {
             c.draw_text({28, -5, 60, 12}, "&Rechts", text::Right);
         }},
        {"picture",
         [](Canvas& c) {
             Surface pic(3, 2, 0x00FF00);
             pic.set(1, 1, 0x0000FF);
             c.draw_surface(32, 22, 12, 12, pic);
         }},
    };
    return list;
}

// Two canvases made here differ only in surface and origin, so a difference between their pixels
// comes from the clipping under test.
Canvas drawing_canvas(Surface& s, Point origin) {
    Canvas c(s, origin, s.bounds());
    c.pen.color = colors::Black;
    c.brush.color = colors::Red;
    c.font = {"Liberation Sans", 13, false, false, false, colors::Navy};
    return c;
}

TEST(GfxClipping, EveryPrimitiveStopsAtTheSurfaceEdge) {
    // Drawn on a 40 x 30 target and into the middle of a larger one, the pixels agree.
    for (const auto& [name, draw] : primitives()) {
        SCOPED_TRACE(name);
        Surface small(40, 30, white), large(60, 50, white);
        Canvas on_small = drawing_canvas(small, {0, 0});
        // With the origin at (10, 10), the area of the small target lies at columns 10 to 49 and
        // rows 10 to 39, and what sticks out has room to be drawn.
        Canvas on_large = drawing_canvas(large, {10, 10});
        draw(on_small);
        draw(on_large);
        Surface window(40, 30);
        // Cuts that area out again, so both pictures have the same size and can be compared as a
        // whole.
        blit(window, {0, 0}, large, {10, 10, 50, 40}, window.bounds());
        EXPECT_EQ(small.pixels(), window.pixels());
        // Two empty pictures would agree as well; this makes sure that something was drawn.
        EXPECT_NE(testing::ink_bounds(small, white), Rect{});
    }
}

TEST(GfxClipping, EveryPrimitiveStopsAtTheClip) {
    const Rect clip{6, 4, 31, 23}; // canvas coordinates
    for (const auto& [name, draw] : primitives()) {
        SCOPED_TRACE(name);
        Surface free(60, 50, white), clipped(60, 50, white);
        Canvas on_free = drawing_canvas(free, {10, 10});
        Canvas on_clipped = drawing_canvas(clipped, {10, 10});
        on_clipped.set_clip(clip);
        draw(on_free);
        draw(on_clipped);
        // set_clip takes canvas coordinates, but the pixels are read from the surface: {6, 4, 31,
        // 23} becomes {16, 14, 41, 33}.
        const Rect inside = clip.offset(10, 10);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                // Tests both directions: inside the clip nothing may be missing, outside it
                // nothing may be painted.
                const Pixel want = inside.contains({x, y}) ? free.at(x, y) : white;
                ASSERT_EQ(clipped.at(x, y), want) << "at " << x << "," << y;
            }
    }
}

TEST(GfxClipping, EveryPrimitiveLeavesOutTheExcludedParts) {
    // Two left-out rectangles (surface coordinates), one reaching past the surface edge.
    const std::vector<Rect> excluded{{18, 12, 30, 26}, {40, -5, 70, 20}};
    for (const auto& [name, draw] : primitives()) {
        SCOPED_TRACE(name);
        Surface free(60, 50, white), clipped(60, 50, white);
        Canvas on_free = drawing_canvas(free, {10, 10});
        Canvas on_clipped = drawing_canvas(clipped, {10, 10});
        on_clipped.set_excluded(excluded);
        draw(on_free);
        draw(on_clipped);
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x) {
                // set_excluded takes surface coordinates, so the origin plays no part here, unlike
                // with the clip above.
                const bool out = excluded[0].contains({x, y}) || excluded[1].contains({x, y});
                ASSERT_EQ(clipped.at(x, y), out ? white : free.at(x, y)) << "at " << x << "," << y;
            }
    }
}

TEST(GfxClipping, FloodFillStopsAtAnExcludedPart) {
    Surface s(20, 10, white);
    Canvas c(s);
    c.brush.color = colors::Red;
    // Columns 8 and 9 are left out over the full height, which parts the surface in two. No pixel
    // is black, so no drawn border helps to stop the fill.
    c.set_excluded({{8, 0, 10, 10}});
    EXPECT_FALSE(c.flood_fill(9, 5, colors::Black)); // starts in the left-out part
    EXPECT_TRUE(c.flood_fill(2, 5, colors::Black));
    EXPECT_EQ(s.at(7, 5), red);
    EXPECT_EQ(s.at(9, 5), white);
    EXPECT_EQ(s.at(12, 5), white); // beyond it, not reached
}

TEST(GfxCanvasState, RestoresPenBrushFontOriginAndClip) {
    Surface s(10, 10);
    Canvas c(s, {1, 2}, {1, 1, 8, 8});
    c.pen.color = colors::Red;
    {
        // The state is put back when `saved` is destroyed, hence the block: the checks must come
        // after its end.
        CanvasState saved(c);
        c.pen = {colors::Blue, PenStyle::Clear};
        c.brush.style = BrushStyle::DiagCross;
        c.font.bold = true;
        c.set_origin({5, 5});
        c.set_clip({0, 0, 2, 2});
        c.set_excluded({{2, 2, 4, 4}});
    }
    EXPECT_TRUE(c.excluded().empty());
    EXPECT_EQ(c.pen, (Pen{colors::Red, PenStyle::Solid}));
    EXPECT_EQ(c.brush, Brush{});
    EXPECT_FALSE(c.font.bold);
    EXPECT_EQ(c.origin(), (Point{1, 2}));
    // The clip was replaced while the origin was moved. It must come back as the same surface
    // rectangle, not shifted by the difference between the two origins.
    EXPECT_EQ(c.clip_surface(), (Rect{1, 1, 8, 8}));
}

} // namespace
} // namespace platform::gfx
