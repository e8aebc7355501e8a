// Renders the faces the game and its platform draw with into a glyph atlas, through the native
// font code, so that the browser page shows the desktop's very pixels without font libraries.
// make_font_atlas [--dialogs] <out.atlas>
// With --dialogs only the faces of the platform's forms and boxes: a program that draws no board
// (the installer) carries half the atlas.

#include "platform/gfx/font_cache.h"
#include "platform/gfx/glyph_atlas.h"
#include "platform/sys/codepage.h"
#include "tools/common/output_file.h"

#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace gfx = platform::gfx;
using gfx::atlas::Atlas;
using gfx::atlas::AtlasFace;

namespace {

// Every character that a text of the program can hold: its texts, the help file and what the
// player types are all Windows-1252; the control characters and U+FFFD (an undecodable byte)
// are there so that the page draws them as the desktop does.
std::vector<char32_t> characters() {
    std::vector<char32_t> out;
    for (char32_t c = 1; c < 0x20; ++c) out.push_back(c);
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string utf8 = platform::sys::ansi_to_utf8(std::string(1, static_cast<char>(b)));
        std::size_t i = 0;
        if (const auto c = platform::sys::next_utf8(utf8, i)) out.push_back(*c);
    }
    out.push_back(U'\uFFFD');
    return out;
}

// U+FFFF is in no font: it draws what a font lacks.
constexpr char32_t no_character = 0xFFFF;

struct Request {
    const char* family;
    bool bold, italic;
    int lowest, highest; // pixel heights
    bool dialogs;        // drawn by the forms and boxes of the platform
};

// The fonts of the forms, the dialogs, the menus and the help, and some sizes around them; the
// main window's font grows with its size step up to 40 pixels on the page's screen. A font
// outside these draws with the nearest one.
// clang-format off
constexpr Request requests[] = {
    {"Helvetica",     false, false, 1, 40, false},
    {"Helvetica",     true,  false, 8, 24, true},  // the marks of the message boxes
    {"Helvetica",     false, true, 27, 27, false},
    {"MS Sans Serif", false, false, 8, 24, true},
    {"MS Sans Serif", true,  false, 8, 24, true},
    {"System",        false, false, 8, 24, true},
    {"System",        true,  false, 8, 24, true},
};
// clang-format on

AtlasFace render(gfx::detail::FontFace& face, const std::vector<char32_t>& chars) {
    AtlasFace f;
    f.family = face.family();
    f.metrics = face.metrics();
    f.underline_offset = face.underline_offset();
    f.underline_thickness = face.underline_thickness();
    for (char32_t c : chars) f.glyphs.emplace_back(c, face.glyph(c));
    f.missing = face.glyph(no_character);
    return f;
}

} // namespace

int main(int argc, char** argv) {
    const bool dialogs = argc == 3 && std::string_view(argv[1]) == "--dialogs";
    if (argc != 2 && !dialogs) {
        std::fprintf(stderr, "usage: make_font_atlas [--dialogs] <out.atlas>\n");
        return 2;
    }
    const char* out = argv[argc - 1];
    const std::vector<char32_t> chars = characters();
    Atlas atlas;
    // Fonts that resolve to the same pixels share one face.
    std::map<std::vector<std::uint8_t>, int> seen;
    for (const Request& r : requests) {
        if (dialogs && !r.dialogs) continue;
        for (int h = r.lowest; h <= r.highest; ++h) {
            gfx::Font font;
            font.family = r.family;
            font.height = h;
            font.bold = r.bold;
            font.italic = r.italic;
            gfx::detail::FontFace* face = gfx::detail::face_for(font);
            if (!face) {
                std::fprintf(stderr, "make_font_atlas: no face for %s %d\n", r.family, h);
                return 1;
            }
            AtlasFace f = render(*face, chars);
            Atlas one;
            one.faces.push_back(f);
            auto [it, added] =
                seen.emplace(gfx::atlas::encode(one), static_cast<int>(atlas.faces.size()));
            if (added) atlas.faces.push_back(std::move(f));
            atlas.keys.emplace_back(gfx::atlas::key_of(font), it->second);
        }
    }
    const std::vector<std::uint8_t> bytes = gfx::atlas::encode(atlas);
    if (!tools::write_output("make_font_atlas", out, bytes)) return 1;
    std::printf("%zu faces, %zu fonts, %zu bytes\n", atlas.faces.size(), atlas.keys.size(),
                bytes.size());
    return 0;
}
