// The border flood fill: 4-connected, stopping at the border colour and at the clip, with solid
// and hatched brushes.

#include "picture.h"
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

using testing::black;
using testing::grey;
using testing::picture;
using testing::red;
using testing::silver;
using testing::white;
using Rows = std::vector<std::string>;

// Read in both directions, by picture from pixel to letter and by from_rows from letter to pixel,
// so each letter must stand for one pixel value.
const testing::Legend legend{{white, '.'}, {black, '#'}, {red, 'r'}, {grey, 'g'}, {silver, 's'}};

// Needs at least one row, and every row as long as the first, whose length sets the width. A
// letter missing from the legend sets no pixel.
Surface from_rows(const Rows& rows) {
    Surface s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            for (const auto& [pixel, letter] : legend)
                if (letter == rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)])
                    s.set(x, y, pixel);
    return s;
}

TEST(GfxFloodFill, FillsEverythingUpToTheBorderFourConnected) {
    // The grey pixel is no border and gets filled; the diagonal gap at the right holds,
    // as a 4-connected fill cannot pass it.
    Surface s = from_rows(
        {"#######...", "#.....#...", "#..g..#...", "#.....#...", "######....", ".........."});
    Canvas c(s);
    c.brush.color = colors::Red;
    // The gap lies between (5, 3) inside and (6, 4) outside, which touch at a corner alone; an
    // 8-connected fill would escape there.
    EXPECT_TRUE(c.flood_fill(2, 1, colors::Black));
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"#######...", "#rrrrr#...", "#rrrrr#...",
                                                    "#rrrrr#...", "######....", ".........."}));
}

TEST(GfxFloodFill, DoesNothingOnTheBorderColourOrOutsideTheClip) {
    Surface s = from_rows({"###.", "#..#", "###."});
    const std::vector<Pixel> before = s.pixels();
    // The clip ends before column 3, so (3, 0) is a white pixel of the surface that the canvas
    // still may not fill.
    Canvas c(s, {0, 0}, {0, 0, 3, 3});
    c.brush.color = colors::Red;
    EXPECT_FALSE(c.flood_fill(0, 0, colors::Black)); // on the border
    EXPECT_FALSE(c.flood_fill(3, 0, colors::Black)); // outside the clip
    EXPECT_FALSE(c.flood_fill(9, 9, colors::Black)); // outside the surface
    // The seed (1, 1) is white and inside the clip, which leaves the clear brush as the one reason
    // to refuse.
    c.brush.style = BrushStyle::Clear;
    EXPECT_FALSE(c.flood_fill(1, 1, colors::Black));
    // Comparing all pixels catches a fill that returns false after painting something.
    EXPECT_EQ(s.pixels(), before);
}

TEST(GfxFloodFill, StopsAtTheClip) {
    Surface s(8, 6, white);
    Canvas c(s, {1, 1}, s.bounds());
    // The clip is in canvas coordinates: with the origin at (1, 1) it covers columns 2 to 5 and
    // rows 2 to 3 of the surface. No black pixel exists here, so nothing but the clip can stop the
    // fill.
    c.set_clip({1, 1, 5, 3});
    c.brush.color = colors::Red;
    EXPECT_TRUE(c.flood_fill(2, 1, colors::Black));
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"........", //
                                                    "........", //
                                                    "..rrrr..", //
                                                    "..rrrr..", //
                                                    "........", //
                                                    "........"}));
}

TEST(GfxFloodFill, BrushInTheBorderColourStillFillsTheRegionOnly) {
    Surface s = from_rows({"#####.", "#...#.", "#####."});
    Canvas c(s);
    // Each painted pixel now looks like border, so the fill must still reach all three inner
    // pixels; the white column at the right shows that it stayed inside.
    c.brush.color = colors::Black;
    EXPECT_TRUE(c.flood_fill(1, 1, colors::Black));
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"#####.", "#####.", "#####."}));
}

TEST(GfxHatch, DrawsOnlyTheDiagonalCrossAlignedToTheCanvasOrigin) {
    // The pattern is fixed to the canvas origin, wherever the shape lies; the rest stays.
    for (Point origin : {Point{0, 0}, Point{3, 5}, Point{-2, 7}}) {
        SCOPED_TRACE(::testing::Message() << "origin " << origin.x << "," << origin.y);
        Surface s(24, 20, silver);
        Canvas c(s, origin, s.bounds());
        c.brush = {colors::Gray, BrushStyle::DiagCross};
        // The surface bounds in canvas coordinates, so the whole surface is covered for each
        // origin: (3, 5) gives -3, -5, 21, 15.
        c.fill_rect({-origin.x, -origin.y, 24 - origin.x, 20 - origin.y});
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 24; ++x) {
                const int cx = x - origin.x, cy = y - origin.y;
                // The remainder of a negative number is negative in C++, so adding 8 and reducing
                // again brings it into 0 to 7. A sum of -1 becomes 7 and counts as a line; without
                // this step the lines left of or above the origin would be missed.
                const bool line = ((cx - cy) % 8 + 8) % 8 == 0 || ((cx + cy) % 8 + 8) % 8 == 7;
                ASSERT_EQ(s.at(x, y), line ? grey : silver) << x << "," << y;
            }
    }
}

TEST(GfxHatch, EightByEightCellOfTheCross) {
    Surface s(8, 8, white);
    Canvas c(s);
    c.brush = {colors::Gray, BrushStyle::DiagCross};
    c.fill_rect(s.bounds());
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{"g......g", //
                                                    ".g....g.", //
                                                    "..g..g..", //
                                                    "...gg...", //
                                                    "...gg...", //
                                                    "..g..g..", //
                                                    ".g....g.", //
                                                    "g......g"}));
}

TEST(GfxHatch, FloodFillOfACoveredPegKeepsTheFaceBetweenTheLines) {
    // The covered code: a face-coloured disc with a black ring, hatched in grey from its centre.
    Surface s(20, 20, white);
    Canvas c(s);
    c.pen.color = colors::Black;
    c.brush.color = colors::BtnFace;
    c.ellipse(0, 0, 20, 20);
    // The brush changes after the ellipse is drawn, so the hatch goes over a face already painted
    // solid.
    c.brush = {colors::Gray, BrushStyle::DiagCross};
    EXPECT_TRUE(c.flood_fill(10, 10, colors::Black));
    int hatched = 0, face = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            const Pixel p = s.at(x, y);
            // Adding 64, a multiple of 8, keeps the difference positive without moving the
            // pattern, as x - y is never below -19.
            const bool line = (x - y + 64) % 8 == 0 || (x + y) % 8 == 7;
            if (p == grey) {
                ++hatched;
                EXPECT_TRUE(line) << x << "," << y;
            }
            if (p == silver) {
                ++face;
                EXPECT_FALSE(line) << x << "," << y;
            }
        }
    // A cell of the cross has 16 line pixels and 48 others, so the face should outnumber the hatch
    // about three to one. The lower bounds keep the test from passing when the loop met neither
    // colour.
    EXPECT_GT(hatched, 40);
    EXPECT_GT(face, 150);
    EXPECT_EQ(s.at(0, 0), white);
}

} // namespace
} // namespace platform::gfx
