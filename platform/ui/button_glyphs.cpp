/*
 * Builds the standard button pictures from rows of letters, one letter a pixel. glyph_from_rows()
 * sizes a surface by the rows and looks each letter up in palette_pixel(). ok_glyph() and
 * cancel_glyph() each do this once, on their first call, and then return the same surface.
 */
#include "platform/ui/button_glyphs.h"

#include <stdexcept>

namespace platform::ui {

namespace {

// Case matters: 'r' is dark red, 'R' bright red. '.' is the background; as both pictures have it
// in the bottom-left corner, BitButton leaves out every '.' pixel when drawing.
gfx::Pixel palette_pixel(char letter) {
    switch (letter) {
    case '.':
        return 0x808000;
    case 'k':
        return 0x000000;
    case 'r':
        return 0x800000;
    case 'g':
        return 0x008000;
    case 'b':
        return 0x000080;
    case 'm':
        return 0x800080;
    case 'c':
        return 0x008080;
    case 's':
        return 0xC0C0C0;
    case 'd':
        return 0x808080;
    case 'R':
        return 0xFF0000;
    case 'G':
        return 0x00FF00;
    case 'Y':
        return 0xFFFF00;
    case 'B':
        return 0x0000FF;
    case 'M':
        return 0xFF00FF;
    case 'C':
        return 0x00FFFF;
    case 'w':
        return 0xFFFFFF;
    default:
        throw std::invalid_argument("glyph_from_rows: unknown colour letter");
    }
}

} // namespace

gfx::Surface glyph_from_rows(std::initializer_list<std::string_view> rows) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width. Rows "kk", "k", "kkk" give 2 by 3 pixels: the short row keeps
    // '.' at its end, and the third letter of the long one is dropped without being looked up.
    const int width = height == 0 ? 0 : static_cast<int>(rows.begin()->size());
    gfx::Surface s(width, height, palette_pixel('.'));
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < width && x < static_cast<int>(row.size()); ++x)
            s.set(x, y, palette_pixel(row[static_cast<std::size_t>(x)]));
        ++y;
    }
    return s;
}

const gfx::Surface& ok_glyph() {
    // Static, so the reference stays valid after the call and BitButton::glyph() can return its
    // address.
    static const gfx::Surface glyph = glyph_from_rows({
        "................",
        "................",
        "..............g.",
        ".............gGg",
        "............gGGg",
        "...........gGGg.",
        "..g.......gGGg..",
        ".gGg.....gGGg...",
        "gGGGg...gGGg....",
        ".gGGGg.gGGg.....",
        "..gGGGgGGg......",
        "...gGGGGg.......",
        "....gGGg........",
        ".....gg.........",
        "................",
        "................",
    });
    return glyph;
}

const gfx::Surface& cancel_glyph() {
    // Keep the bottom-left letter a '.', since its colour decides what is transparent; an 'r'
    // there would knock the outline out of the cross.
    static const gfx::Surface glyph = glyph_from_rows({
        "................",
        "..rr........rr..",
        ".rRRr......rRRr.",
        ".rRRRr....rRRRr.",
        "..rRRRr..rRRRr..",
        "...rRRRrrRRRr...",
        "....rRRRRRRr....",
        ".....rRRRRr.....",
        ".....rRRRRr.....",
        "....rRRRRRRr....",
        "...rRRRrrRRRr...",
        "..rRRRr..rRRRr..",
        ".rRRRr....rRRRr.",
        ".rRRr......rRRr.",
        "..rr........rr..",
        "................",
    });
    return glyph;
}

} // namespace platform::ui
