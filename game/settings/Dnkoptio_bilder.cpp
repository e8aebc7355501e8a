/*
 * Draws the button pictures as text, one string for each pixel row and one letter for each pixel,
 * and lets glyph_from_rows turn them into surfaces. Each call builds a new surface that the caller
 * owns. Within a picture all strings have the same length, which an edit must keep.
 */
#include "game/settings/Dnkoptio_bilder.h"

#include "platform/ui/button_glyphs.h"

namespace dnk {

using platform::ui::glyph_from_rows;

// clang-format off
platform::gfx::Surface PlusBild() {
    return glyph_from_rows({
        "...kkk...",
        "...kGk...",
        "...kGk...",
        "kkkkGkkkk",
        "kGGGGGGGk",
        "kkkkGkkkk",
        "...kGk...",
        "...kGk...",
        "...kkk...",
    });
}

// Same 9 by 9 size as the plus, with three empty rows above and below, so its bar sits level with
// the plus's crossbar on the button beside it.
platform::gfx::Surface MinusBild() {
    return glyph_from_rows({
        ".........",
        ".........",
        ".........",
        "kkkkkkkkk",
        "kRRRRRRRk",
        "kkkkkkkkk",
        ".........",
        ".........",
        ".........",
    });
}

// Pegs are 5 wide with a gap of 1, so four take 4 * 5 + 3 = 23 columns. The three marks take 11
// and are centred by 6 empty columns on either side.
platform::gfx::Surface KlassischBild() {
    return glyph_from_rows({
        ".kkk...kkk...kkk...kkk.",
        "kwRRk.kwBBk.kwGGk.kwYYk",
        "kRRRk.kBBBk.kGGGk.kYYYk",
        "kRRRk.kBBBk.kGGGk.kYYYk",
        ".kkk...kkk...kkk...kkk.",
        ".......................",
        "......kkk.kkk.kkk......",
        "......kkk.kkk.kwk......",
        "......kkk.kkk.kkk......",
    });
}

// The fifth row runs across all 15 columns as the top of the glasses; the lenses hang below it,
// each with a single b as its glint.
platform::gfx::Surface CoolBild() {
    return glyph_from_rows({
        "....kkkkkkk....",
        "..kkYYYYYYYkk..",
        ".kYYYYYYYYYYYk.",
        ".kYYYYYYYYYYYk.",
        "kkkkkkkkkkkkkkk",
        "kYkkkbkYkkkbkYk",
        "kYYkkkYYYkkkYYk",
        "kYYYYYYYYYYYYYk",
        "kYYkYYYYYYYkYYk",
        ".kYYkYYYYYkYYk.",
        ".kYYYkkkkkYYYk.",
        "..kkYYYYYYYkk..",
        "....kkkkkkk....",
    });
}

// Three rows of four pegs, 3 * 5 + 2 = 17 pixel rows high, each peg with a fill letter of its own.
// The top row repeats the pegs of KlassischBild.
platform::gfx::Surface MaxidrallBild() {
    return glyph_from_rows({
        ".kkk...kkk...kkk...kkk.",
        "kwRRk.kwBBk.kwGGk.kwYYk",
        "kRRRk.kBBBk.kGGGk.kYYYk",
        "kRRRk.kBBBk.kGGGk.kYYYk",
        ".kkk...kkk...kkk...kkk.",
        ".......................",
        ".kkk...kkk...kkk...kkk.",
        "kwMMk.kwCCk.kwrrk.kwmmk",
        "kMMMk.kCCCk.krrrk.kmmmk",
        "kMMMk.kCCCk.krrrk.kmmmk",
        ".kkk...kkk...kkk...kkk.",
        ".......................",
        ".kkk...kkk...kkk...kkk.",
        "kwbbk.kwggk.kwwwk.kwssk",
        "kbbbk.kgggk.kwwwk.ksssk",
        "kbbbk.kgggk.kwwwk.ksssk",
        ".kkk...kkk...kkk...kkk.",
    });
}
// clang-format on

} // namespace dnk
