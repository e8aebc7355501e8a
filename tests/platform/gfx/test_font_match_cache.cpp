/*
 * Checks the file that keeps fontconfig's answers between runs: what makes an answer valid, what a
 * damaged or odd file leads to, and which text the parser takes. Most tests store through one
 * MatchCache and look up through a new one, so that the answer has to pass through the file. The
 * fixture gives each test a folder, a match whose file exists and a loaded fontconfig
 * configuration for store. The last test needs none of these and compares format and parse in
 * memory.
 */
#include "platform/gfx/font_match_cache.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace platform::gfx::detail {
namespace {

namespace fs = std::filesystem;

// A cache file and a stand-in font file in a folder of their own, and the system's fontconfig.
class FontMatches : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time out of each other's
        // folders.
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
    // SetUp does not make the folder "cache", so the first store has to.
    std::string cache() const { return (dir / "cache" / "font-matches").string(); }
    std::string read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::string text(fs::file_size(dir / name), '\0');
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
        return text;
    }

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
    // SetUp leaves the slant alone, so this is the default of Match coming back.
    EXPECT_EQ(again->slant, FC_SLANT_ROMAN);
    // A key counts as a whole: the beginning of a stored one finds nothing.
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13"));

    // Another environment for fontconfig: asked again.
    ::setenv("FONTCONFIG_PATH", dir.c_str(), 1);
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13/bold"));
    ::unsetenv("FONTCONFIG_PATH");
    // The failed lookup before did not drop the answer; it holds again once the environment is the
    // old one.
    EXPECT_TRUE(MatchCache(cache()).find("helvetica/13/bold"));

    // The matched file changed: asked again.
    fs::last_write_time(match.file, fs::last_write_time(match.file) + std::chrono::seconds(5));
    // Only the time was moved, the content is the same: the time alone makes the answer stale.
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13/bold"));
}

TEST_F(FontMatches, ADamagedOrMissingCacheAnswersNothing) {
    EXPECT_FALSE(MatchCache(cache()).find("helvetica/13"));
    MatchCache(cache()).store("helvetica/13", match, config);
    // In turn an empty file, a first line without the environment, a match line with too few
    // fields, and a foreign first line.
    for (const char* text :
         {"", "font-matches 1\n", "font-matches 1\nenv\t\t\t\t\nmatch\tx\n", "something else\n"}) {
        std::ofstream(cache(), std::ios::trunc) << text;
        EXPECT_FALSE(MatchCache(cache()).find("helvetica/13")) << text;
    }
    // No place to keep answers: nothing kept, nothing fails.
    MatchCache nowhere("");
    nowhere.store("helvetica/13", match, config);
    // The same object still answers from memory; a second one without a path knows nothing.
    EXPECT_TRUE(nowhere.find("helvetica/13"));
    EXPECT_FALSE(MatchCache("").find("helvetica/13"));
}

// The cache is replaced whole; what a killed write left beside it goes with the next one.
TEST_F(FontMatches, TheNextWriteSweepsWhatAKilledOneLeft) {
    fs::create_directories(dir / "cache");
    std::ofstream(dir / "cache" / ".font-matches.0123abcd") << "halb";
    MatchCache(cache()).store("helvetica/13", match, config);
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir / "cache"))
        names.push_back(e.path().filename().string());
    // The exact list shows that the write's own temporary file is gone as well as the old one.
    EXPECT_EQ(names, std::vector<std::string>{"font-matches"});
    EXPECT_TRUE(MatchCache(cache()).find("helvetica/13"));
}

// The cache file is the user's to change: a link, a pipe, a folder or a file too large in its
// place is passed over at once and fontconfig is asked, as if there were no cache.
TEST_F(FontMatches, ACacheThatIsNoPlainFileOfSensibleSizeIsPassedOver) {
    MatchCache(cache()).store("helvetica/13", match, config);
    // A text that parses and holds the key asked for below, so a lookup that fails does so because
    // of what lies at the path, not because of its content.
    const std::string good = MatchCache::format(*MatchCache::parse(read("cache/font-matches")));
    std::ofstream(dir / "elsewhere") << good;
    std::string large = good;
    while (large.size() <= MatchCache::MaxFileBytes) large += "stamp\t-1\t/nirgends\n";
    // Still well formed: only its size, just above MaxFileBytes, can be the reason to pass it
    // over.
    ASSERT_TRUE(MatchCache::parse(large));

    // The lookup may close the pipe while the writer still writes; the signal would then end the
    // whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to a good cache", [&] { fs::create_symlink(dir / "elsewhere", cache()); }},
        {"a link to an endless device", [&] { fs::create_symlink("/dev/zero", cache()); }},
        {"a folder", [&] { fs::create_directory(cache()); }},
        {"too large", [&] { std::ofstream(cache()) << large; }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(cache().c_str(), 0600), 0); }},
    };
    for (const auto& c : cases) {
        // On a link this removes the link and not its target, so "elsewhere" is there for the
        // check at the end.
        fs::remove_all(cache());
        c.plant();
        // Whoever writes into a pipe has a good cache to tell; it waits for a reader.
        std::thread writer;
        if (fs::is_fifo(cache())) writer = std::thread([&] { std::ofstream(cache()) << good; });
        EXPECT_FALSE(MatchCache(cache()).find("helvetica/13")) << c.what;
        if (writer.joinable()) {
            // The writer's open blocks until somebody reads. O_NONBLOCK lets this open return even
            // if the writer has not got that far, and the descriptor stays open until after the
            // join: closed earlier, it could leave a late writer waiting for ever.
            const int release = ::open(cache().c_str(), O_RDONLY | O_NONBLOCK);
            writer.join();
            ::close(release);
        }
    }
    std::signal(SIGPIPE, SIG_DFL);
    // The lookups through the link have not changed its target.
    EXPECT_EQ(read("elsewhere"), good);
}

TEST(FontMatchCacheText, ReadsWhatItWritesAndRefusesAnythingElse) {
    MatchCache::Contents c;
    // The environment holds tabs of its own, here four values with the last two empty, and must
    // come back undivided.
    c.environment = "a\tb\t\t";
    // The 19 digits need a 64-bit integer and would lose their last places in a double; -1 must
    // survive as well.
    c.stamps = {{"/etc/fonts", 1234567890123456789LL}, {"/fehlt", -1}};
    c.matches["ms sans serif/13/bold"] = {"/f/LiberationSans-Bold.ttf", "Liberation Sans", 0,
                                          FC_WEIGHT_BOLD, FC_SLANT_ROMAN};
    const std::string text = MatchCache::format(c);
    EXPECT_EQ(MatchCache::parse(text), c);
    const std::string head = "font-matches 1\nenv\t\t\t\t\n";
    // In turn a number with a letter behind it, one of 20 digits that overflows 64 bits, a
    // negative index, an empty weight, a field too many, an empty line and another number in the
    // first line. Each must fail the whole text, not just its own line.
    for (const std::string& bad : {
             head + "stamp\t12x\t/etc/fonts\n",
             head + "stamp\t99999999999999999999\t/etc/fonts\n",
             head + "match\tk\t/f\t-1\tF\t80\t0\n",
             head + "match\tk\t/f\t0\tF\t\t0\n",
             head + "match\tk\t/f\t0\tF\t80\t0\textra\n",
             head + "\n",
             std::string("font-matches 2\nenv\t\t\t\t\n"),
         })
        EXPECT_FALSE(MatchCache::parse(bad)) << bad;
}

} // namespace
} // namespace platform::gfx::detail
