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

// The text as it reads, its "&" marks taken out as draw_text takes them.
std::string without_prefixes(std::string_view utf8);

// `flags` are the text:: flags; a wrap width applies with text::WordBreak only.
std::vector<TextLine> layout_text(const Font& font, std::string_view utf8, unsigned flags,
                                  int wrap_width);

} // namespace platform::gfx
