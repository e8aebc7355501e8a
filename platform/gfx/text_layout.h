#pragma once
// Breaking a text into the lines that Canvas::draw_text shows: "&" mnemonics taken out, explicit
// line ends, and word wrapping to a width.

#include "platform/gfx/font.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gfx {

struct TextLine {
    std::string text;
    std::vector<std::size_t> underlined; // byte offsets of the characters to underline
};

// `flags` are the text:: flags; a wrap width applies with text::WordBreak only.
std::vector<TextLine> layout_text(const Font& font, std::string_view utf8, unsigned flags,
                                  int wrap_width);

} // namespace platform::gfx
