// Matching fonts through fontconfig and keeping the faces loaded.

#include "platform/gfx/font_cache.h"

#include "platform/gfx/font_match_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace platform::gfx::detail {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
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
    const std::string key = lower(family);
    for (const Substitute& s : substitutes)
        if (s.family == key) return &s;
    return nullptr;
}

bool match_font(FcConfig* config, const Font& font, bool bold, Match& out) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return false;
    if (const Substitute* s = substitute_for(font.family)) {
        const std::string face(s->face);
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    } else {
        FcPatternAddString(pattern, FC_FAMILY,
                           reinterpret_cast<const FcChar8*>(font.family.c_str()));
    }
    for (const char* f : fallbacks)
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(f));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.height);
    FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        out.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch)
            out.family = reinterpret_cast<const char*>(family);
        FcPatternGetInteger(match, FC_INDEX, 0, &out.index);
        FcPatternGetInteger(match, FC_WEIGHT, 0, &out.weight);
        FcPatternGetInteger(match, FC_SLANT, 0, &out.slant);
    }
    FcPatternDestroy(match);
    return ok;
}

class FontLibrary {
  public:
    FontLibrary() : matches_(MatchCache::default_path()) {
        if (FT_Init_FreeType(&library_)) library_ = nullptr;
    }
    ~FontLibrary() {
        faces_.clear(); // before the library they belong to and the files they read
        if (library_) FT_Done_FreeType(library_);
        if (config_) FcConfigDestroy(config_);
        for (const auto& [path, file] : files_) ::munmap(file.data, file.size);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    FontFace* face(const Font& font) {
        const int height = std::clamp(font.height, 1, 2048);
        const bool bold =
            font.bold || (substitute_for(font.family) && substitute_for(font.family)->bold);
        const auto key = std::make_tuple(lower(font.family), height, bold, font.italic);
        auto it = faces_.find(key);
        if (it == faces_.end()) it = faces_.emplace(key, load(font, height, bold)).first;
        return it->second.get();
    }

  private:
    std::unique_ptr<FontFace> load(const Font& font, int height, bool bold) {
        if (!library_) return nullptr;
        const std::string key = lower(font.family) + "/" + std::to_string(height) +
                                (bold ? "/bold" : "") + (font.italic ? "/italic" : "");
        std::optional<Match> known = matches_.find(key);
        if (!known) {
            // fontconfig's configuration is loaded only for a question the cache cannot answer.
            if (!config_) config_ = FcInitLoadConfigAndFonts();
            Match found;
            if (!config_ || !match_font(config_, font, bold, found)) return nullptr;
            matches_.store(key, found, config_);
            known = found;
        }
        const Match& m = *known;
        const MappedFile* file = map(m.file);
        FT_Face face = nullptr;
        if (!file || FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(file->data),
                                        static_cast<FT_Long>(file->size), m.index, &face))
            return nullptr;
        const bool embolden = bold && m.weight < FC_WEIGHT_DEMIBOLD;
        const bool slant = font.italic && m.slant == FC_SLANT_ROMAN;
        return std::make_unique<FontFace>(face, m.family, height, embolden, slant);
    }

    // The faces of one file, in every size, read one mapping of it: what they touched is
    // resident once.
    struct MappedFile {
        void* data = nullptr;
        std::size_t size = 0;
    };
    const MappedFile* map(const std::string& path) {
        if (const auto it = files_.find(path); it != files_.end()) return &it->second;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        struct stat st {};
        void* data = MAP_FAILED;
        if (::fstat(fd, &st) == 0 && st.st_size > 0)
            data = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd,
                          0);
        ::close(fd);
        if (data == MAP_FAILED) return nullptr;
        return &files_.emplace(path, MappedFile{data, static_cast<std::size_t>(st.st_size)})
                    .first->second;
    }

    FT_Library library_ = nullptr;
    FcConfig* config_ = nullptr;
    MatchCache matches_;
    std::map<std::string, MappedFile> files_;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<FontFace>> faces_;
};

} // namespace

FontFace* face_for(const Font& font) {
    static FontLibrary library;
    return library.face(font);
}

} // namespace platform::gfx::detail
