// Text: fonts resolved through fontconfig, drawn anti-aliased, placed and underlined.

#include "picture.h"
#include "platform/gfx/canvas.h"
#include "platform/sys/codepage.h"

#include <gtest/gtest.h>

namespace platform::gfx {
namespace {

using testing::ink_bounds;
using testing::white;

// The other fields are fixed, so tests vary only the height or change a copy.
Font sans(int height = 13) {
    return {"Liberation Sans", height, false, false, false, colors::Black};
}

Canvas text_canvas(Surface& s, const Font& font = sans()) {
    Canvas c(s);
    c.font = font;
    return c;
}

TEST(GfxFonts, FamiliesOfTheFormsResolveToFacesOfTheirKind) {
    // Fontconfig answers from the fonts installed, so these names hold only where the Liberation
    // and DejaVu faces are present.
    EXPECT_EQ(resolved_family({"MS Sans Serif"}), "Liberation Sans");
    EXPECT_EQ(resolved_family({"System"}), "Liberation Sans");
    // The face for this name is left open; only some answer is required.
    EXPECT_FALSE(resolved_family({"Helvetica"}).empty());
    EXPECT_EQ(resolved_family({"No Such Family At All"}), "Liberation Sans");
    EXPECT_EQ(resolved_family({"DejaVu Serif"}), "DejaVu Serif");

    // "System" is the bold face; a monospaced face gives every letter the same width.
    const std::string sample = "Maxidrall";
    Font bold = sans();
    bold.bold = true;
    EXPECT_EQ(text_width({"System", 13}, sample), text_width(bold, sample));
    EXPECT_GT(text_width(bold, sample), text_width(sans(), sample));
    const Font mono{"Liberation Mono", 13};
    EXPECT_EQ(text_width(mono, "iiii"), text_width(mono, "MMMM"));
    EXPECT_LT(text_width(sans(), "iiii"), text_width(sans(), "MMMM"));
}

TEST(GfxFonts, MetricsScaleWithTheCharacterHeight) {
    for (int height : {8, 11, 13, 20, 40}) {
        SCOPED_TRACE(height);
        const FontMetrics m = font_metrics(sans(height));
        EXPECT_GE(m.height(), height);
        // Integer division: for a height of 13 the line may be 13 to 19 pixels high.
        EXPECT_LE(m.height(), height * 3 / 2);
        EXPECT_GT(m.ascent, 2 * m.descent);
    }
    // Both values fit four pixels to three points, rounded to the nearest: 10.67 gives 11 and
    // 13.33 gives 13.
    EXPECT_EQ(Font::points_to_pixels(8), 11);
    EXPECT_EQ(Font::points_to_pixels(10), 13);
    EXPECT_EQ(text_width(sans(), ""), 0);
    // Widths simply add up, without kerning for this pair. Tests below rely on such sums to find
    // where a letter begins.
    EXPECT_EQ(text_width(sans(), "ab"), text_width(sans(), "a") + text_width(sans(), "b"));
}

TEST(GfxText, InkStaysInTheClipInTheTextColourAlone) {
    Surface s(40, 30, 0xFF0000);
    Canvas c = text_canvas(s);
    c.set_clip({5, 5, 35, 25});
    // The text starts at column 3, left of the clip at 5, so the clip has something to cut off.
    c.text_out(3, 6, "Hgxyz");
    const Rect ink = ink_bounds(s, 0xFF0000);
    ASSERT_FALSE(ink.empty());
    // Cutting the ink to the clip changes nothing, which means that it lies wholly inside.
    EXPECT_EQ(ink.intersect({5, 5, 35, 25}), ink);
    // Black on red, without grey smoothing: every pixel is the one or the other.
    for (Pixel p : s.pixels()) EXPECT_TRUE(p == 0xFF0000 || p == 0) << std::hex << p;
}

TEST(GfxText, AlignmentPlacesTheInk) {
    const Rect box{4, 2, 76, 38};
    struct Case {
        unsigned flags;
        const char* name;
    };
    const Case cases[] = {
        {text::Left, "left"},
        {text::Center | text::VCenter | text::SingleLine, "centre"},
        {text::Right | text::Bottom | text::SingleLine, "right bottom"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Surface s(80, 40, white);
        Canvas c = text_canvas(s);
        const int h = c.draw_text(box, "MMM", k.flags);
        EXPECT_EQ(h, font_metrics(c.font).height());
        const Rect ink = ink_bounds(s, white);
        ASSERT_FALSE(ink.empty());
        // Right and bottom are exclusive edges, and the middles are rounded, which the tolerances
        // below allow for.
        const int mid_x = (ink.left + ink.right) / 2, mid_y = (ink.top + ink.bottom) / 2;
        if (k.flags & text::Right) {
            EXPECT_NEAR(ink.right, box.right, 2);
            // "M" has nothing below the baseline, so its ink ends a descent above the bottom of
            // the box.
            EXPECT_NEAR(ink.bottom, box.bottom - font_metrics(c.font).descent, 2);
        } else if (k.flags & text::Center) {
            EXPECT_NEAR(mid_x, (box.left + box.right) / 2, 2);
            EXPECT_NEAR(mid_y, (box.top + box.bottom) / 2, 3);
        } else {
            EXPECT_NEAR(ink.left, box.left, 2);
            // The letter is lower than the ascent of its line, so its ink begins somewhat below
            // the top of the box.
            EXPECT_NEAR(ink.top, box.top + 2, 2);
        }
    }
}

// The pixels where two drawings of a line of text differ.
Rect difference(const char* a, unsigned flags_a, const char* b, unsigned flags_b) {
    // Both texts are drawn at the same place in the same font; the empty Rect means that they look
    // alike.
    Surface sa(60, 24, white), sb(60, 24, white);
    text_canvas(sa).draw_text({2, 2, 60, 24}, a, flags_a);
    text_canvas(sb).draw_text({2, 2, 60, 24}, b, flags_b);
    Surface diff(60, 24, white);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            if (sa.at(x, y) != sb.at(x, y)) diff.set(x, y, 0);
    return ink_bounds(diff, white);
}

TEST(GfxText, MnemonicUnderlinesItsLetterOnly) {
    const Font f = sans();
    const Rect line = difference("a&bc", 0, "abc", text::NoPrefix);
    ASSERT_FALSE(line.empty());
    // The texts differ only by the underline, so the difference is the line itself. It spans the
    // advance of "b", from the end of "a" to the end of "ab".
    EXPECT_EQ(line.left, 2 + text_width(f, "a"));
    EXPECT_EQ(line.right, 2 + text_width(f, "ab"));
    // The line lies below the baseline yet within the height of the text line.
    EXPECT_GT(line.top, 2 + font_metrics(f).ascent - 1);
    EXPECT_LE(line.bottom, 2 + font_metrics(f).height());
    // "&&" is a plain "&"; with NoPrefix the "&" shows as it is.
    EXPECT_EQ(difference("a&&b", 0, "a&b", text::NoPrefix), Rect{});
    EXPECT_NE(difference("a&b", text::NoPrefix, "ab", text::NoPrefix), Rect{});
}

TEST(GfxText, UnderlinedFontUnderlinesTheWholeWidth) {
    Surface plain(60, 24, white), lined(60, 24, white);
    Font f = sans();
    text_canvas(plain, f).text_out(2, 2, "abc");
    f.underline = true;
    text_canvas(lined, f).text_out(2, 2, "abc");
    // Starts inside out, so the first differing pixel sets all four sides. The + 1 makes right and
    // bottom exclusive.
    Rect changed{60, 24, 0, 0};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x)
            if (plain.at(x, y) != lined.at(x, y))
                changed = {std::min(changed.left, x), std::min(changed.top, y),
                           std::max(changed.right, x + 1), std::max(changed.bottom, y + 1)};
    EXPECT_EQ(changed.left, 2);
    EXPECT_EQ(changed.right, 2 + text_width(f, "abc"));
}

// The ink of each character of a text, in order: what drawing it adds to the text before it.
std::vector<std::vector<Point>> ink_per_character(const Font& f, std::string_view text) {
    // The extra pixels leave room around the text, which is drawn at (2, 2).
    const int w = text_width(f, text) + 8, h = font_metrics(f).height() + 4;
    Surface before(w, h, white);
    std::vector<std::vector<Point>> inks;
    for (std::size_t end = 0; end < text.size();) {
        // Moves `end` past one whole character, so a letter such as "ü" with its two bytes is not
        // cut apart.
        sys::next_utf8(text, end);
        Surface now(w, h, white);
        // Draws the text from its beginning each time, so a character stands where it stands in
        // the whole text. Its ink is what changed since the picture before; a space leaves an
        // empty list.
        draw_text(now, now.bounds(), 2, 2, f, 0, text.substr(0, end));
        std::vector<Point>& ink = inks.emplace_back();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (now.at(x, y) != before.at(x, y)) ink.push_back({x, y});
        before = std::move(now);
    }
    return inks;
}

// Diagonal neighbours count as touching, and so do shared pixels.
bool touch(const std::vector<Point>& a, const std::vector<Point>& b) {
    for (const Point& p : a)
        for (const Point& q : b)
            if (std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1) return true;
    return false;
}

// The blank columns from the ink of one character to the ink of a later one.
int blank_columns(const std::vector<Point>& a, const std::vector<Point>& b) {
    // Both lists need ink for a meaningful result. If one character ends in column 5 and the other
    // begins in column 8, columns 6 and 7 are blank: 8 - 5 - 1 = 2. Overlapping columns give a
    // negative number.
    int right = 0, left = 1 << 20;
    for (const Point& p : a) right = std::max(right, p.x);
    for (const Point& q : b) left = std::min(left, q.x);
    return left - right - 1;
}

TEST(GfxText, TheScoresDigitsAndDotsStandApartAtEveryStep) {
    // The main window's font at window-size steps 1 to 6.
    for (int points : {2, 5, 8, 10, 12, 15}) {
        SCOPED_TRACE(::testing::Message() << points << " points");
        const Font f{"Helvetica",  Font::points_to_pixels(points), false, false, false,
                     colors::Black};
        const std::string score = "44.789.760";
        // The score is plain ASCII, so byte `i` of the text and entry `i` of the inks are the same
        // character.
        const auto inks = ink_per_character(f, score);
        for (std::size_t i = 0; i < score.size(); ++i) {
            EXPECT_FALSE(inks[i].empty()) << "no ink for character " << i;
            if (i + 1 < score.size()) {
                EXPECT_FALSE(touch(inks[i], inks[i + 1])) << "characters " << i << " and " << i + 1;
            }
        }
    }
}

TEST(GfxText, WordsArePartedByMoreThanTheirLetters) {
    Font bold = sans();
    bold.bold = true;
    for (const Font& f : {sans(), bold, Font{"Helvetica", 7}, Font{"Helvetica", 16, true}}) {
        SCOPED_TRACE(::testing::Message() << f.height << (f.bold ? " bold" : ""));
        for (const char* text : {"Ausgetüftelt in", "Neues Spiel", "Punkte zählen"}) {
            SCOPED_TRACE(text);
            const auto inks = ink_per_character(f, text);
            // The texts have one space each, and it is the first character without ink.
            std::size_t space = 0;
            while (!inks[space].empty()) ++space;
            int widest_inside = 0;
            // Measures neighbouring letters only; a pair with the space in it has no ink on one
            // side.
            for (std::size_t i = 0; i + 1 < inks.size(); ++i)
                if (i + 1 != space && i != space)
                    widest_inside = std::max(widest_inside, blank_columns(inks[i], inks[i + 1]));
            // The gap between the words is measured across the space and must be at least two
            // columns wider than the widest gap between letters: with 2 inside, 4 or more.
            EXPECT_GT(blank_columns(inks[space - 1], inks[space + 1]), widest_inside + 1);
        }
    }
}

TEST(GfxText, LinesBreakAtLineEndsAndWordsWithWordBreak) {
    Surface s(100, 100, white);
    Canvas c = text_canvas(s);
    const int line = font_metrics(c.font).height();
    const int word = text_width(c.font, "Wort Wort");
    // Two words fit with two pixels to spare and a third does not, so five words take 2 + 2 + 1,
    // three lines. The width measured is then that of the box.
    const Rect narrow{0, 0, word + 2, 100};
    EXPECT_EQ(c.measure_text(narrow, "Wort Wort Wort Wort Wort", text::WordBreak),
              (Size{word + 2, 3 * line}));
    // "\r\n" is one line end; counted twice it would give four lines.
    EXPECT_EQ(c.measure_text(narrow, "Ein\nzwei\r\ndrei", 0).height, 3 * line);
    // With SingleLine the line end is dropped without a space in its place, so the width is that
    // of "Einzwei".
    EXPECT_EQ(c.measure_text(narrow, "Ein\nzwei", text::SingleLine),
              (Size{text_width(c.font, "Einzwei"), line}));
    // The "&" marks the underlined letter and takes up no width.
    EXPECT_EQ(c.measure_text(narrow, "&Datei", 0).width, text_width(c.font, "Datei"));
    // A word wider than the box keeps a line of its own.
    EXPECT_EQ(c.measure_text({0, 0, 5, 100}, "Spielende", text::WordBreak).height, line);
    EXPECT_EQ(c.draw_text(narrow, "Wort Wort Wort", text::WordBreak), 2 * line);
    const Rect ink = ink_bounds(s, white);
    // Ink below the first line shows that the break was drawn as well as measured.
    EXPECT_GT(ink.bottom, line);
    EXPECT_LE(ink.right, narrow.right);
}

} // namespace
} // namespace platform::gfx
