#include "platform/gfx/font_match_cache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::gfx::detail {
namespace {

namespace fs = std::filesystem;

// A cache file and a stand-in font file in a folder of their own, and the system's fontconfig.
class FontMatches : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("font-matches-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        std::ofstream(dir / "face.ttf") << "a face";
        match.file = (dir / "face.ttf").string();
        match.family = "Liberation Sans";
        match.index = 1;
        match.weight = FC_WEIGHT_BOLD;
        config = FcInitLoadConfigAndFonts();
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override {
        FcConfigDestroy(config);
        fs::remove_all(dir);
    }
    std::string cache() const { return (dir / "cache" / "font-matches").string(); }

    fs::path dir;
    Match match;
    FcConfig* config = nullptr;
};

TEST_F(FontMatches, AnAnswerIsKeptBetweenRunsUntilWhatItDependsOnChanges) {
    MatchCache(cache()).store("helvetica/13/bold", match, config);
    const auto again = MatchCache(cache()).find("helvetica/13/bold");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->file, match.file);
    EXPECT_EQ(again->family, "Liberation Sans");
    EXPECT_EQ(again->index, 1);
    EXPECT_EQ(again->weight, FC_WEIGHT_BOLD);
    EXPECT_EQ(again->slant, FC_SLANT_ROMAN);
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13"));

    // Another environment for fontconfig: asked again.
    ::setenv("FONTCONFIG_PATH", dir.c_str(), 1);
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13/bold"));
    ::unsetenv("FONTCONFIG_PATH");
    EXPECT_TRUE(MatchCache(cache()).find("helvetica/13/bold"));

    // The matched file changed: asked again.
    fs::last_write_time(match.file, fs::last_write_time(match.file) + std::chrono::seconds(5));
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13/bold"));
}

TEST_F(FontMatches, ADamagedOrMissingCacheAnswersNothing) {
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13"));
    MatchCache(cache()).store("helvetica/13", match, config);
    for (const char* text :
         {"", "font-matches 1\n", "font-matches 1\nenv\t\t\t\t\nmatch\tx\n", "something else\n"}) {
        std::ofstream(cache(), std::ios::trunc) << text;
        EXPECT_FALSE(MatchCache(cache()).find("helvetica/13")) << text;
    }
    // No place to keep answers: nothing kept, nothing fails.
    MatchCache nowhere("");
    nowhere.store("helvetica/13", match, config);
    EXPECT_TRUE(nowhere.find("helvetica/13"));
    EXPECT_FALSE(MatchCache("").find("helvetica/13"));
}

} // namespace
} // namespace platform::gfx::detail
