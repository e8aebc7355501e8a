#include "platform/gfx/font_match.h"

#include "platform/gfx/font_libraries_linux.h"

#include <cctype>

namespace platform::gfx::detail {

namespace {

// A configuration to match in came from fontconfig: its calls are there.
const FontconfigCalls& fc() {
    return *fontconfig();
}

// The bitmap faces of the old desktop exist on no Linux system; a sans outline face stands in.
// "System" was the bold face of captions and menus.
struct Substitute {
    std::string_view family;
    std::string_view face;
    bool bold;
};
constexpr Substitute substitutes[] = {
    {"ms sans serif", "Liberation Sans", false},
    {"ms shell dlg", "Liberation Sans", false},
    {"system", "Liberation Sans", true},
};

// Where nothing close to the wanted family exists.
constexpr const char* fallbacks[] = {"Liberation Sans", "DejaVu Sans"};

const Substitute* substitute_for(std::string_view family) {
    const std::string key = family_key(family);
    for (const Substitute& s : substitutes)
        if (s.family == key) return &s;
    return nullptr;
}

void add_family(FcPattern* pattern, const std::string& family) {
    fc().FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
}

FcPattern* pattern_for(FcConfig* config, const Font& font, bool bold) {
    FcPattern* pattern = fc().FcPatternCreate();
    if (!pattern) return nullptr;
    const Substitute* s = substitute_for(font.family);
    add_family(pattern, s ? std::string(s->face) : font.family);
    for (const char* f : fallbacks) add_family(pattern, f);
    fc().FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    fc().FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    fc().FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.height);
    fc().FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    fc().FcConfigSubstitute(config, pattern, FcMatchPattern);
    fc().FcDefaultSubstitute(pattern);
    return pattern;
}

int integer(FcPattern* p, const char* object, int otherwise) {
    int value = otherwise;
    fc().FcPatternGetInteger(p, object, 0, &value);
    return value;
}

// Whether the face can be drawn as asked: emboldening makes bold and slanting makes italic.
bool drawable_as(FcPattern* face, const Font& font, bool bold) {
    const bool upright = integer(face, FC_SLANT, FC_SLANT_ROMAN) == FC_SLANT_ROMAN;
    const bool heavy = integer(face, FC_WEIGHT, FC_WEIGHT_REGULAR) >= FC_WEIGHT_DEMIBOLD;
    return (font.italic || upright) && (bold || !heavy);
}

// fontconfig's best match when it can be drawn as asked; else the first of its ranking that
// can, or its best after all.
FcPattern* choose(FcConfig* config, FcPattern* pattern, const Font& font, bool bold) {
    FcResult result = FcResultNoMatch;
    FcPattern* best = fc().FcFontMatch(config, pattern, &result);
    if (!best || drawable_as(best, font, bold)) return best;
    FcFontSet* ranked = fc().FcFontSort(config, pattern, FcFalse, nullptr, &result);
    if (!ranked) return best;
    for (int i = 0; i < ranked->nfont; ++i) {
        if (!drawable_as(ranked->fonts[i], font, bold)) continue;
        if (FcPattern* p = fc().FcFontRenderPrepare(config, pattern, ranked->fonts[i])) {
            fc().FcPatternDestroy(best);
            best = p;
        }
        break;
    }
    fc().FcFontSetDestroy(ranked);
    return best;
}

bool read_match(FcPattern* face, Match& out) {
    FcChar8* file = nullptr;
    if (fc().FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch) return false;
    out.file = reinterpret_cast<const char*>(file);
    FcChar8* family = nullptr;
    if (fc().FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch)
        out.family = reinterpret_cast<const char*>(family);
    out.index = integer(face, FC_INDEX, 0);
    out.weight = integer(face, FC_WEIGHT, FC_WEIGHT_REGULAR);
    out.slant = integer(face, FC_SLANT, FC_SLANT_ROMAN);
    return true;
}

} // namespace

std::string family_key(std::string_view family) {
    std::string out(family);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

bool drawn_bold(const Font& font) {
    const Substitute* s = substitute_for(font.family);
    return font.bold || (s && s->bold);
}

bool match_font(FcConfig* config, const Font& font, bool bold, Match& out) {
    if (!config || !fontconfig()) return false;
    FcPattern* pattern = pattern_for(config, font, bold);
    if (!pattern) return false;
    FcPattern* face = choose(config, pattern, font, bold);
    fc().FcPatternDestroy(pattern);
    const bool ok = face && read_match(face, out);
    if (face) fc().FcPatternDestroy(face);
    return ok;
}

} // namespace platform::gfx::detail
