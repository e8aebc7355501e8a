#pragma once
// The pictures of the standard bitmap buttons, drawn in the 16-colour style. The bottom-left
// pixel of each holds the colour that is shown transparent.

#include "platform/gfx/surface.h"

#include <string_view>

namespace platform::ui {

// A green check mark.
const gfx::Surface& ok_glyph();
// A red cross.
const gfx::Surface& cancel_glyph();

// A picture from rows of letters, one letter a pixel, in the colours of the 16-colour palette:
// '.' olive (the usual transparent colour), 'k' black, 'r' maroon, 'g' green,
// 'b' navy, 'm' purple, 'c' teal, 's' silver, 'd' grey, 'R' red, 'G' lime, 'Y' yellow, 'B' blue,
// 'M' fuchsia, 'C' aqua, 'w' white. Rows shorter than the first are padded with '.'.
gfx::Surface glyph_from_rows(std::initializer_list<std::string_view> rows);

} // namespace platform::ui
