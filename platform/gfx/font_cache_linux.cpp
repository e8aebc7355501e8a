// Matching fonts through fontconfig and keeping the faces loaded; the glyphs they drew are kept
// for the next run, which then loads FreeType's faces only for glyphs it had not drawn before.

#include "platform/gfx/font_cache.h"

#include "platform/gfx/font_face_linux.h"
#include "platform/gfx/font_glyph_cache.h"
#include "platform/gfx/font_libraries_linux.h"
#include "platform/gfx/font_match.h"
#include "platform/gfx/font_match_cache.h"

#include <algorithm>
#include <fcntl.h>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/mman.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace platform::gfx {
namespace detail {

namespace {

class FontLibrary {
  public:
    FontLibrary()
        : matches_(MatchCache::default_path()),
          glyphs_(GlyphCache::default_path(), DNK_GLYPH_DRAWING, {freetype_file()}) {}
    ~FontLibrary() {
        faces_.clear(); // before the library they belong to and the files they read
        if (library_) freetype()->FT_Done_FreeType(library_);
        if (config_) fontconfig()->FcConfigDestroy(config_);
        for (const auto& [path, file] : files_) ::munmap(file.data, file.size);
    }
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The glyphs of this run for the next one, where a face holds what the cache lacks.
    void keep_glyphs() {
        bool any = false;
        for (auto& [k, loaded] : faces_) {
            if (!loaded.face || !loaded.face->new_to_cache()) continue;
            glyphs_.keep(loaded.key, loaded.match, loaded.face->drawn());
            loaded.face->kept();
            any = true;
        }
        if (any) glyphs_.save();
    }

    FontFace* face(const Font& font) {
        const int height = std::clamp(font.height, 1, 2048);
        const bool bold = drawn_bold(font);
        const auto key = std::make_tuple(family_key(font.family), height, bold, font.italic);
        auto it = faces_.find(key);
        if (it == faces_.end()) it = faces_.emplace(key, load(font, height, bold)).first;
        return it->second.face.get();
    }

  private:
    struct Loaded {
        std::unique_ptr<FreeTypeFace> face; // nullptr: no face for the font
        std::string key;                    // the match cache's
        Match match;
    };

    Loaded load(const Font& font, int height, bool bold) {
        const std::string key =
            MatchCache::key_for(family_key(font.family), height, bold, font.italic);
        if (const std::optional<Match> known = matches_.find(key)) {
            const FreeTypeFace::Look look = look_of(*known, font, height, bold);
            if (const atlas::AtlasFace* before = glyphs_.find(key, *known)) {
                const Match m = *known;
                return {std::make_unique<FreeTypeFace>([this, m] { return open_face(m); }, *before,
                                                       look),
                        key, m};
            }
            if (FT_Face face = open_face(*known))
                return {std::make_unique<FreeTypeFace>(face, known->family, look), key, *known};
            // Its file is gone, is no font or cannot be read today: fontconfig is asked again
            // rather than leaving every text blank, run after run.
            matches_.forget(key);
        }
        // fontconfig and its configuration are loaded only for a question the cache cannot
        // answer.
        if (!config_ && fontconfig()) config_ = fontconfig()->FcInitLoadConfigAndFonts();
        Match found;
        if (!config_ || !match_font(config_, font, bold, found)) return {nullptr, key, {}};
        matches_.store(key, found, config_);
        FT_Face face = open_face(found);
        if (!face) return {nullptr, key, {}};
        return {
            std::make_unique<FreeTypeFace>(face, found.family, look_of(found, font, height, bold)),
            key, found};
    }

    static FreeTypeFace::Look look_of(const Match& m, const Font& font, int height, bool bold) {
        return {height, bold && m.weight < FC_WEIGHT_DEMIBOLD,
                font.italic && m.slant == FC_SLANT_ROMAN};
    }

    FT_Face open_face(const Match& m) {
        // FreeType itself is loaded and started only for a face that is read.
        const FreeTypeCalls* ft = freetype();
        if (!ft) return nullptr;
        if (!library_ && ft->FT_Init_FreeType(&library_)) library_ = nullptr;
        const MappedFile* file = library_ ? map(m.file) : nullptr;
        FT_Face face = nullptr;
        if (!file || ft->FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(file->data),
                                            static_cast<FT_Long>(file->size), m.index, &face))
            return nullptr;
        return face;
    }

    // The faces of one file, in every size, read one mapping of it: what they touched is
    // resident once.
    struct MappedFile {
        void* data = nullptr;
        std::size_t size = 0;
    };
    const MappedFile* map(const std::string& path) {
        if (const auto it = files_.find(path); it != files_.end()) return &it->second;
        // The name may come from the cache: a pipe there is not waited for.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
        if (fd < 0) return nullptr;
        struct stat st {};
        void* data = MAP_FAILED;
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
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
    GlyphCache glyphs_;
    std::map<std::string, MappedFile> files_;
    std::map<std::tuple<std::string, int, bool, bool>, Loaded> faces_;
};

FontLibrary& library() {
    static FontLibrary library;
    return library;
}

} // namespace

FontFace* face_for(const Font& font) {
    return library().face(font);
}

} // namespace detail

void keep_glyphs() {
    detail::library().keep_glyphs();
}

} // namespace platform::gfx
