#pragma once
// A glyph atlas: faces rendered beforehand, glyph by glyph, so that a host without the font
// libraries (the browser page) draws the very pixels of the desktop build. The build's tool
// renders the faces through the native font code; the page reads the file at its first text.

#include "platform/gfx/font_cache.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform::gfx::atlas {

// A font as the program asks for it; the family in lower case.
struct FaceKey {
    std::string family;
    int height = 0;
    bool bold = false, italic = false;
    friend bool operator==(const FaceKey&, const FaceKey&) = default;
};

FaceKey key_of(const Font& font);

struct AtlasFace {
    std::string family; // as the native font code resolved it
    FontMetrics metrics;
    int underline_offset = 1, underline_thickness = 1;
    std::vector<std::pair<char32_t, detail::Glyph>> glyphs;
    detail::Glyph missing; // what a character without a glyph of its own draws
};

struct Atlas {
    std::vector<AtlasFace> faces;
    std::vector<std::pair<FaceKey, int>> keys; // which face each requested font is drawn with
};

std::vector<std::uint8_t> encode(const Atlas& atlas);
// Throws std::runtime_error for a damaged or foreign file.
Atlas decode(std::span<const std::uint8_t> bytes);

// The face for a font: the one rendered for it, else the nearest height of the same family,
// weight and slant, else the nearest height of any family; -1 for an empty atlas. `exact`, if
// given, tells whether the face was rendered for this very font.
int find_face(const Atlas& atlas, const FaceKey& key, bool* exact = nullptr);

} // namespace platform::gfx::atlas
