#pragma once
// Fonts matched through fontconfig by family name and rendered with FreeType.
// A height in pixels is the character height (em size); points convert at 96 dpi.
// "MS Sans Serif" and "System" are drawn with a sans outline face, "System" always bold.

#include "platform/base/geometry.h"
#include "platform/gfx/color.h"
#include "platform/gfx/surface.h"

#include <string>
#include <string_view>

namespace platform::gfx {

struct Font {
    std::string family = "MS Sans Serif";
    int height = 13; // character height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Color color = colors::WindowText;

    static int points_to_pixels(int points) { return (points * 96 + 36) / 72; }
    void set_points(int points) { height = points_to_pixels(points); }
    friend bool operator==(const Font&, const Font&) = default;
};

struct FontMetrics {
    int ascent = 0;  // pixels above the baseline
    int descent = 0; // pixels below it
    int height() const { return ascent + descent; }
};

FontMetrics font_metrics(const Font& font);
// Advance width of a UTF-8 text in pixels (no mnemonic handling).
int text_width(const Font& font, std::string_view utf8);

// Draws UTF-8 text with its top-left at (x, y) (top = baseline - ascent), hinted and in the
// text colour alone (no grey smoothing), clipped to `clip`. Underline follows the font's flag.
// Returns the width.
int draw_text(Surface& dst, const Rect& clip, int x, int y, const Font& font, Pixel color,
              std::string_view utf8);
// The font's underline under columns [x0, x1) of a text line whose top is y.
void draw_underline(Surface& dst, const Rect& clip, int x0, int x1, int y, const Font& font,
                    Pixel color);

// The family of the face that `font` is drawn with, as fontconfig names it ("" if none).
std::string resolved_family(const Font& font);

// Keeps the glyphs drawn so far for the next run, where the host keeps any (a Linux desktop's
// cache folder); does nothing when they are kept already.
void keep_glyphs();

} // namespace platform::gfx
