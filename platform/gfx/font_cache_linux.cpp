// Matching fonts through fontconfig and keeping the faces loaded.

#include "platform/gfx/font_cache.h"

#include "platform/gfx/font_match.h"
#include "platform/gfx/font_match_cache.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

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

namespace platform::gfx::detail {

namespace {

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
        const bool bold = drawn_bold(font);
        const auto key = std::make_tuple(family_key(font.family), height, bold, font.italic);
        auto it = faces_.find(key);
        if (it == faces_.end()) it = faces_.emplace(key, load(font, height, bold)).first;
        return it->second.get();
    }

  private:
    std::unique_ptr<FontFace> load(const Font& font, int height, bool bold) {
        if (!library_) return nullptr;
        const std::string key =
            MatchCache::key_for(family_key(font.family), height, bold, font.italic);
        if (const std::optional<Match> known = matches_.find(key)) {
            if (auto face = open_face(*known, font, height, bold)) return face;
            // Its file is gone, is no font or cannot be read today: fontconfig is asked again
            // rather than leaving every text blank, run after run.
            matches_.forget(key);
        }
        // fontconfig's configuration is loaded only for a question the cache cannot answer.
        if (!config_) config_ = FcInitLoadConfigAndFonts();
        Match found;
        if (!config_ || !match_font(config_, font, bold, found)) return nullptr;
        matches_.store(key, found, config_);
        return open_face(found, font, height, bold);
    }

    std::unique_ptr<FontFace> open_face(const Match& m, const Font& font, int height, bool bold) {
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
    std::map<std::string, MappedFile> files_;
    std::map<std::tuple<std::string, int, bool, bool>, std::unique_ptr<FontFace>> faces_;
};

} // namespace

FontFace* face_for(const Font& font) {
    static FontLibrary library;
    return library.face(font);
}

} // namespace platform::gfx::detail
