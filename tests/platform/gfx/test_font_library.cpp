// The faces of the whole program, found through the match cache: a test program of its own,
// since its first font decides where the cache lies.

#include "platform/gfx/font.h"
#include "platform/gfx/font_match.h"
#include "platform/gfx/font_match_cache.h"
#include "platform/sys/program_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::gfx::detail {
namespace {

namespace fs = std::filesystem;

// A cached answer whose file is gone, is no font, cannot be mapped or is a pipe gives no face:
// it is dropped and fontconfig asked again, so that the text is drawn after all.
TEST(FontLibrary, ACachedAnswerThatGivesNoFaceIsAskedAgain) {
    const fs::path dir = fs::temp_directory_path() / ("font-library-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1), 0);
    EXPECT_EQ(MatchCache::default_path(), "") << "a program without a name keeps no cache";
    sys::set_program_names({"Knobelei", "knobelei"});
    const std::string cache = MatchCache::default_path();
    ASSERT_EQ(cache, (dir / "cache/knobelei/font-matches").string());

    std::ofstream(dir / "kein-font.ttf") << "kein Font";
    std::ofstream(dir / "leer.ttf");
    ASSERT_EQ(::mkfifo((dir / "pipe.ttf").c_str(), 0600), 0);
    const char* const files[] = {"fehlt.ttf", "kein-font.ttf", "leer.ttf", "pipe.ttf"};
    const auto font_of_size = [](int height) { return Font{"MS Sans Serif", height}; };
    const auto key_of = [](const Font& f) {
        return MatchCache::key_for(family_key(f.family), f.height, drawn_bold(f), f.italic);
    };
    FcConfig* config = FcInitLoadConfigAndFonts();
    ASSERT_NE(config, nullptr);
    {
        MatchCache planted(cache);
        for (int i = 0; i < 4; ++i)
            planted.store(key_of(font_of_size(13 + i)),
                          {(dir / files[i]).string(), "Liberation Sans"}, config);
    }
    FcConfigDestroy(config);

    for (int i = 0; i < 4; ++i) {
        const Font f = font_of_size(13 + i);
        EXPECT_GT(text_width(f, "Denko"), 0) << files[i];
        const auto now = MatchCache(cache).find(key_of(f));
        ASSERT_TRUE(now) << files[i];
        EXPECT_NE(now->file, (dir / files[i]).string());
    }
    fs::remove_all(dir);
}

} // namespace
} // namespace platform::gfx::detail
