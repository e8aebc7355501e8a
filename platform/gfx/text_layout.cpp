/*
 * Turns one UTF-8 string into display lines in stages: the "&" marks are removed first, then the
 * text is cut at line ends, then each piece is wrapped if asked. Underline marks are byte offsets
 * into the text they travel with, so every cut has to rebase them, which slice does for paragraphs
 * and wrapped lines alike. Nothing is kept between calls.
 */
#include "platform/gfx/text_layout.h"

#include "platform/gfx/canvas.h"

namespace platform::gfx {

namespace {

// Takes the "&" marks out: "&x" underlines x, "&&" is one "&", a last lone "&" goes.
TextLine strip_prefixes(std::string_view utf8, bool prefixes) {
    TextLine out;
    if (!prefixes) {
        out.text = utf8;
        return out;
    }
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '&') {
            out.text += utf8[i];
            continue;
        }
        // Steps onto the character after the mark. "Sa&ve && go&" becomes "Save & go" with offset
        // 2 underlined; the offset is taken before the character is appended.
        if (++i == utf8.size()) break;
        if (utf8[i] != '&') out.underlined.push_back(out.text.size());
        out.text += utf8[i];
    }
    return out;
}

} // namespace

std::string without_prefixes(std::string_view utf8) {
    return strip_prefixes(utf8, true).text;
}

namespace {

// The part [from, to) of a line, with its marks moved along.
TextLine slice(const TextLine& line, std::size_t from, std::size_t to) {
    TextLine out{line.text.substr(from, to - from), {}};
    // A mark at 7 in the part [5, 9) becomes 2; marks outside the part are dropped.
    for (std::size_t m : line.underlined)
        if (m >= from && m < to) out.underlined.push_back(m - from);
    return out;
}

// Greedy wrapping at spaces; a word wider than the width keeps a line of its own.
void wrap(const Font& font, const TextLine& para, int width, std::vector<TextLine>& out) {
    const std::string& t = para.text;
    std::size_t pos = 0;
    do {
        std::size_t end = t.find(' ', pos);
        if (end == std::string::npos) end = t.size();
        std::size_t best = end; // the first word always goes on the line
        // Takes in one more word at a time while the stretch from pos still fits. If "one two"
        // fits and "one two three" does not, best stays at 7 and the next line starts at 8.
        while (end < t.size()) {
            std::size_t next = t.find(' ', t.find_first_not_of(' ', end));
            if (next == std::string::npos) next = t.size();
            if (text_width(font, std::string_view(t).substr(pos, next - pos)) > width) break;
            best = end = next;
        }
        std::size_t line_end = best;
        while (line_end > pos && t[line_end - 1] == ' ') --line_end;
        out.push_back(slice(para, pos, line_end));
        // Spaces at the break belong to neither line. When only spaces remain this is npos, so
        // they add no empty line.
        pos = t.find_first_not_of(' ', best);
    } while (pos != std::string::npos && pos < t.size());
}

} // namespace

std::vector<TextLine> layout_text(const Font& font, std::string_view utf8, unsigned flags,
                                  int wrap_width) {
    const TextLine all = strip_prefixes(utf8, !(flags & text::NoPrefix));
    std::vector<TextLine> lines;
    // SingleLine wins over WordBreak. Line ends vanish without a space in their place: "ab\r\ncd"
    // becomes "abcd", and a mark at 4 moves to 2.
    if (flags & text::SingleLine) {
        TextLine one;
        for (std::size_t i = 0; i < all.text.size(); ++i) {
            if (all.text[i] == '\r' || all.text[i] == '\n') continue;
            for (std::size_t m : all.underlined)
                if (m == i) one.underlined.push_back(one.text.size());
            one.text += all.text[i];
        }
        lines.push_back(std::move(one));
        return lines;
    }
    std::size_t pos = 0;
    while (true) {
        std::size_t end = all.text.find_first_of("\r\n", pos);
        const TextLine para = slice(all, pos, end == std::string::npos ? all.text.size() : end);
        if ((flags & text::WordBreak) && !para.text.empty())
            wrap(font, para, wrap_width, lines);
        else
            lines.push_back(para);
        if (end == std::string::npos) break;
        // "\r\n" counts as one line end, a lone "\r" or "\n" as one each. A text that closes with
        // a line end therefore gets a last empty line, and pos never passes the text's size.
        pos = end + (all.text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace platform::gfx
