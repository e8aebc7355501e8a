#pragma once
// Which face of the system's fonts draws a font. fontconfig ranks its faces for the family
// (or for the face that stands in for a family of the old desktop); the first one that can be
// drawn as asked is taken: a bold or slanted look can be made from a regular upright face, but
// nothing makes an italic face upright or a bold one regular.

#include "platform/gfx/font.h"
#include "platform/gfx/font_match_cache.h"

#include <fontconfig/fontconfig.h>
#include <string>
#include <string_view>

namespace platform::gfx::detail {

// The family in lower case, as families are told apart.
std::string family_key(std::string_view family);

// Whether the font is drawn bold: asked so, or a family of the old desktop drawn bold ("System").
bool drawn_bold(const Font& font);

// The face `config` offers for the font, drawn bold or not; false when it offers none.
bool match_font(FcConfig* config, const Font& font, bool bold, Match& out);

} // namespace platform::gfx::detail
