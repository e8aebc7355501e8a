// Text on a canvas: plain output at a point, and laid out in a rectangle.

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/sys/codepage.h"

#include <algorithm>

namespace platform::gfx {

void Canvas::text_out(int x, int y, std::string_view utf8) {
    const int sx = x + origin_.x, sy = y + origin_.y;
    int width = 0;
    // The same text is drawn from the same point once for each piece, and the clip lets through
    // only that piece's share. With no pieces, width stays 0 and touched has nothing to report.
    for (const Rect& c : pieces_)
        width = gfx::draw_text(*surface_, c, sx, sy, font, to_pixel(font.color), utf8);
    // Glyphs may reach past their advance and above or below the line: a margin of half the
    // line's height holds them.
    const int h = font_metrics(font).height();
    // A line height of 16 gives a margin of 9 pixels on every side.
    touched(Rect{sx, sy, sx + width, sy + h}.inflate(h / 2 + 1, h / 2 + 1));
}

Size Canvas::text_extent(std::string_view utf8) const {
    return {text_width(font, utf8), font_metrics(font).height()};
}

int Canvas::draw_text(const Rect& r, std::string_view utf8, unsigned flags) {
    const std::vector<TextLine> lines = layout_text(font, utf8, flags, r.width());
    const int line_height = font_metrics(font).height();
    const int total = line_height * static_cast<int>(lines.size());
    const Rect box = r.offset(origin_.x, origin_.y);
    const Pixel color = to_pixel(font.color);
    touched(box);
    int y = box.top;
    // Bottom wins over VCenter when both are set, as Right wins over Center below. Three lines of
    // 16 pixels centred in a box 100 high start 26 below its top; a block taller than the box
    // starts above it and is clipped there.
    if (flags & text::Bottom)
        y = box.bottom - total;
    else if (flags & text::VCenter)
        y = box.top + (box.height() - total) / 2;
    for (const TextLine& line : lines) {
        const int width = text_width(font, line.text);
        int x = box.left;
        if (flags & text::Right)
            x = box.right - width;
        else if (flags & text::Center)
            x = box.left + (box.width() - width) / 2;
        for (const Rect& piece : pieces_) {
            const Rect clip = box.intersect(piece);
            if (clip.empty()) continue;
            gfx::draw_text(*surface_, clip, x, y, font, color, line.text);
            for (std::size_t m : line.underlined) {
                // m is the byte offset of the marked character, and next_utf8 moves end past it,
                // however many bytes it takes. The underline then runs back from that character's
                // right edge by its own width.
                std::size_t end = m;
                sys::next_utf8(line.text, end);
                const std::string_view text(line.text);
                // Measured to the marked character's end: the pen may have moved it on.
                const int to = x + text_width(font, text.substr(0, end));
                draw_underline(*surface_, clip, to - text_width(font, text.substr(m, end - m)), to,
                               y, font, color);
            }
        }
        y += line_height;
    }
    // Counts every line laid out, including those the clip hid.
    return total;
}

Size Canvas::measure_text(const Rect& r, std::string_view utf8, unsigned flags) const {
    // Uses the same layout call as draw_text, so for equal arguments the height here matches what
    // that returns.
    const std::vector<TextLine> lines = layout_text(font, utf8, flags, r.width());
    int width = 0;
    for (const TextLine& line : lines) width = std::max(width, text_width(font, line.text));
    if ((flags & text::WordBreak) && !(flags & text::SingleLine))
        width = std::max(width, r.width());
    return {width, font_metrics(font).height() * static_cast<int>(lines.size())};
}

} // namespace platform::gfx
