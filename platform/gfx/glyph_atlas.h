#pragma once
// A glyph atlas: faces rendered beforehand, glyph by glyph, so that a host without the font
// libraries (the browser page, Windows) draws the very pixels of the desktop build. The build's
// tool renders the faces through the native font code; the page reads the file at its first
// text, and decodes a glyph when it first draws it.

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

using FaceKeys = std::vector<std::pair<FaceKey, int>>;

std::vector<std::uint8_t> encode(const Atlas& atlas);
// Throws std::runtime_error for a damaged or foreign file.
Atlas decode(std::span<const std::uint8_t> bytes);

// An atlas file checked whole and kept as it is: its faces are found at once, a glyph is
// decoded when it is asked for.
class AtlasIndex {
  public:
    struct Face {
        std::string family;
        FontMetrics metrics;
        int underline_offset = 1, underline_thickness = 1;
        std::size_t missing = 0; // where the glyph of a character it lacks lies
        std::size_t table = 0;   // where its characters' glyphs begin
        std::size_t count = 0;
    };
    AtlasIndex() = default;
    // Throws std::runtime_error for a damaged or foreign file.
    explicit AtlasIndex(std::vector<std::uint8_t> bytes);

    const std::vector<Face>& faces() const { return faces_; }
    const FaceKeys& keys() const { return keys_; }
    // The glyph of `c` in a face, or the face's glyph for a character it lacks.
    detail::Glyph glyph(std::size_t face, char32_t c) const;
    detail::Glyph missing(std::size_t face) const;
    // Every character of a face with its glyph, in the file's order.
    std::vector<std::pair<char32_t, detail::Glyph>> glyphs(std::size_t face) const;

  private:
    detail::Glyph glyph_at(std::size_t at) const;

    std::vector<std::uint8_t> bytes_;
    std::vector<Face> faces_;
    FaceKeys keys_;
    // For each face, its characters and where their glyphs lie, sorted; made at its first use.
    mutable std::vector<std::vector<std::pair<char32_t, std::size_t>>> places_;
};

// The face for a font: the one rendered for it, else the nearest height of the same family,
// weight and slant, else the nearest height of any family; -1 for an empty atlas. `exact`, if
// given, tells whether the face was rendered for this very font.
int find_face(const FaceKeys& keys, const FaceKey& key, bool* exact = nullptr);

} // namespace platform::gfx::atlas
