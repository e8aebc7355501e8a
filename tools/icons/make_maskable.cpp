// make_maskable <out.png> <size>: the page's maskable icon, the 32-pixel icon's picture drawn
// anew at the size: its six pegs and two marks within the middle circle that every mask of a
// launcher keeps (two fifths of the side from the middle), on the icon's grey out to the edges.
// Drawn four times as large and averaged down, so that the discs' edges are smooth.

#include "platform/gfx/canvas.h"
#include "platform/gfx/surface.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

namespace gfx = platform::gfx;

// A disc of the 32-pixel picture: its middle and width in that picture's pixels.
struct Disc {
    double x, y, width;
    gfx::Color color;
};

constexpr Disc discs[] = {
    {8.5, 8.5, 9.5, gfx::colors::Red},   {19.5, 8.5, 9.5, gfx::colors::Blue},
    {8.5, 19.5, 9.5, gfx::colors::Lime}, {19.5, 19.5, 9.5, gfx::colors::Yellow},
    {13, 27, 6.5, gfx::colors::Fuchsia}, {24, 27, 6.5, gfx::colors::Aqua},
    {27, 6, 4.5, gfx::colors::Black},    {27.5, 14.5, 4.5, gfx::colors::White},
};
// The middle of what the picture shows, and how wide it is.
constexpr double picture_middle = 17, picture_width = 26;

gfx::Surface draw(int size) {
    gfx::Surface s(size, size, gfx::to_pixel(gfx::colors::Silver));
    gfx::Canvas c(s);
    // The picture fills 58 % of the side: its farthest edge stays within the safe circle.
    const double k = 0.58 * size / picture_width, outline = 0.8 * k;
    for (const Disc& d : discs) {
        const double cx = size / 2.0 + (d.x - picture_middle) * k;
        const double cy = size / 2.0 + (d.y - picture_middle) * k;
        const double r = d.width * k / 2;
        const auto ring = [&](double radius, gfx::Color fill) {
            c.pen = {fill};
            c.brush = {fill};
            c.ellipse(static_cast<int>(cx - radius), static_cast<int>(cy - radius),
                      static_cast<int>(cx + radius), static_cast<int>(cy + radius));
        };
        ring(r, gfx::colors::Black);
        if (d.color != gfx::colors::Black) ring(r - outline, d.color);
    }
    return s;
}

} // namespace

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 48 || size > 1024) {
        std::fprintf(stderr, "usage: make_maskable <out.png> <size from 48 to 1024>\n");
        return 2;
    }
    if (!gfx::write_png(gfx::resample_area(draw(4 * size), {size, size}), argv[1])) {
        std::fprintf(stderr, "make_maskable: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
