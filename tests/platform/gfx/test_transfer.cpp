// Block transfers between surfaces and canvases, and scaled pictures.

#include "picture.h"
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

using testing::picture;
using Rows = std::vector<std::string>;

// Twelve distinct pixels for 'a'..'l', and '.' for the background.
const testing::Legend legend = [] {
    // The key is the pixel value and the mapped value the letter picture() prints. The twelve
    // greys run from 0x101010 for 'a' to 0xC0C0C0 for 'l', so none of them collides with the white
    // background.
    testing::Legend l{{0xFFFFFF, '.'}};
    for (int i = 0; i < 12; ++i)
        l[static_cast<Pixel>(0x101010 * (i + 1))] = static_cast<char>('a' + i);
    return l;
}();

// abcd
// efgh
// ijkl
Surface lettered() {
    Surface s(4, 3);
    // Column is i % 4 and row is i / 4: i = 6 sets (2, 1) to 0x707070, which the legend prints as
    // 'g'. Since no two pixels are alike, a picture shows exactly which source pixel landed where.
    for (int i = 0; i < 12; ++i) s.set(i % 4, i / 4, static_cast<Pixel>(0x101010 * (i + 1)));
    return s;
}

TEST(GfxBlit, ClipsAtTheSourceAndTheDestination) {
    const Surface src = lettered();
    Surface dst(6, 4, 0xFFFFFF);
    // The source rectangle reaches one pixel past the source on every side; the destination
    // place puts its lower right part off the destination.
    blit(dst, {2, 1}, src, {-1, -1, 5, 4}, dst.bounds());
    // The destination point belongs to the source rectangle's corner (-1, -1), not to the first
    // pixel that exists. Pixel (0, 0) therefore lands at (3, 2). 'd' would fall in column 6 and
    // the row "ijkl" in row 4, both outside the 6 by 4 destination.
    EXPECT_EQ(picture(dst, dst.bounds(), legend), (Rows{"......", //
                                                        "......", //
                                                        "...abc", //
                                                        "...efg"}));
}

TEST(GfxBlit, KeepsToTheDestinationClip) {
    const Surface src = lettered();
    Surface dst(6, 4, 0xFFFFFF);
    // The clip covers columns 1 and 2 and reaches below the destination, so its bottom edge must
    // itself be cut. Source and destination coordinates coincide here: (1, 1) shows 'f', and row 3
    // stays empty because the source has only three rows.
    blit(dst, {0, 0}, src, src.bounds(), {1, 1, 3, 6});
    EXPECT_EQ(picture(dst, dst.bounds(), legend), (Rows{"......", //
                                                        ".fg...", //
                                                        ".jk...", //
                                                        "......"}));
}

TEST(GfxBlit, OverlappingWithinOneSurfaceCopiesTheOldPixels) {
    // The directions matter because source and target share memory. An in-place copy that moves
    // pixels down has to work from the bottom row up, and one that moves them up from the top row
    // down; otherwise it reads pixels it has already overwritten.
    for (Point to : {Point{1, 1}, Point{-1, -1}, Point{1, -1}, Point{-1, 1}}) {
        SCOPED_TRACE(::testing::Message() << to.x << "," << to.y);
        Surface s = lettered();
        const Surface before = s;
        blit(s, to, s, s.bounds(), s.bounds());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const int sx = x - to.x, sy = y - to.y;
                // Pixel (x, y) comes from (x - to.x, y - to.y). If that lies outside the surface
                // nothing was written and the old pixel stays: for {1, 1}, (1, 1) becomes 'a'
                // while (0, 0) keeps its own 'a'.
                const Pixel want =
                    before.bounds().contains({sx, sy}) ? before.at(sx, sy) : before.at(x, y);
                EXPECT_EQ(s.at(x, y), want) << x << "," << y;
            }
    }
}

TEST(GfxCopyRect, WorksInCanvasCoordinatesAndLeavesWhatTheSourceClipHides) {
    Surface src_surface = lettered();
    Canvas src(src_surface, {1, 0}, {1, 0, 4, 2}); // shows b c d / f g h
    Surface dst_surface(6, 4, 0xFFFFFF);
    Canvas dst(dst_surface, {1, 1}, dst_surface.bounds());
    // Both rectangles are 4 by 3, so nothing is stretched. Source column -1 is surface column 0,
    // outside the clip, as is row 2; their places in the destination stay white. 'b' at source (0,
    // 0) goes to canvas (1, 0), which is surface (2, 1).
    dst.copy_rect({0, 0, 4, 3}, src, {-1, 0, 3, 3});
    EXPECT_EQ(picture(dst_surface, dst_surface.bounds(), legend), (Rows{"......", //
                                                                        "..bcd.", //
                                                                        "..fgh.", //
                                                                        "......"}));
}

TEST(GfxCopyRect, StretchesBetweenDifferentSizes) {
    Surface src_surface = lettered();
    Canvas src(src_surface);
    Surface dst_surface(4, 4, 0xFFFFFF);
    Canvas dst(dst_surface);
    dst.copy_rect({0, 0, 4, 4}, src, {0, 0, 2, 2});
    EXPECT_EQ(picture(dst_surface, dst_surface.bounds(), legend), (Rows{"aabb", //
                                                                        "aabb", //
                                                                        "eeff", //
                                                                        "eeff"}));
}

TEST(GfxDrawSurface, ScalesAndSkipsTheTransparentColour) {
    const Surface pic = lettered();
    Surface s(9, 4, 0xFFFFFF);
    Canvas c(s);
    // Only the width doubles, from 4 to 8, while the height stays 3. The two columns 'f' would
    // fill in the middle row keep the background.
    c.draw_surface(1, 1, 8, 3, pic, 0x101010 * 6, true);         // 'f' is transparent
    EXPECT_EQ(picture(s, s.bounds(), legend), (Rows{".........", //
                                                    ".aabbccdd", //
                                                    ".ee..gghh", //
                                                    ".iijjkkll"}));
    c.draw_surface(0, 0, 2, 1, pic);
    // Reduced without averaging: 4 by 3 onto 2 by 1 picks 'a' and 'c' from the first row. The
    // third column shows that the drawing stops at width 2.
    EXPECT_EQ(picture(s, {0, 0, 3, 1}, legend), (Rows{"ac."}));
}

TEST(GfxResample, WholeEnlargementsRepeatPixelsAndReductionsAverageTheCoveredArea) {
    const Surface src = lettered();
    const Surface twice = resample_area(src, {8, 6});
    EXPECT_EQ(picture(twice, twice.bounds(), legend), (Rows{"aabbccdd", //
                                                            "aabbccdd", //
                                                            "eeffgghh", //
                                                            "eeffgghh", //
                                                            "iijjkkll", //
                                                            "iijjkkll"}));
    // At equal size a target pixel covers exactly one source pixel, so averaging must not change
    // any value.
    EXPECT_EQ(resample_area(src, {4, 3}).pixels(), src.pixels());

    Surface quad(2, 2);
    quad.set(0, 0, 0xFF0000);
    quad.set(1, 0, 0x00FF00);
    quad.set(0, 1, 0x0000FF);
    quad.set(1, 1, 0xFFFFFF);
    // In each channel two of the four pixels are 255 and two are 0: 510 / 4 = 127.5, which rounds
    // up to 128, or 0x80.
    EXPECT_EQ(resample_area(quad, {1, 1}).at(0, 0), 0x808080u);

    // Three pixels onto two: each takes two thirds of its nearer one and a third of the middle.
    Surface row(3, 1);
    row.set(0, 0, 0x000000);
    row.set(1, 0, 0x0000FF);
    row.set(2, 0, 0x00FF00);
    const Surface two = resample_area(row, {2, 1});
    // A target pixel covers 1.5 source pixels. The middle one's blue of 255 counts for a third on
    // both sides, 85 or 0x55; the last one's green counts for two thirds, 170 or 0xAA.
    EXPECT_EQ(two.at(0, 0), 0x000055u);
    EXPECT_EQ(two.at(1, 0), 0x00AA55u);
}

} // namespace
} // namespace platform::gfx
