// Which face draws a font when the family lacks the face asked for: one that can be drawn as
// asked, from the family or else from the next one, never an italic or bold face for upright
// regular text.

#include "platform/gfx/font_match.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform::gfx::detail {
namespace {

namespace fs = std::filesystem;

// The tests copy real font files from these two folders; where one is absent, copy_file throws and
// the test fails.
const fs::path Liberation = "/usr/share/fonts/truetype/liberation2";
const fs::path DejaVu = "/usr/share/fonts/truetype/dejavu";

// A fontconfig configuration that knows the fonts of a folder of the test's own alone.
class FontChoice : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("font-choice-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        // The configurations go before the folder that holds their fonts and caches.
        for (FcConfig* c : configs) FcConfigDestroy(c);
        fs::remove_all(dir);
    }

    // Builds a configuration from copies of the given files. The fixture owns the result and frees
    // it in TearDown, so callers must not destroy it.
    FcConfig* config_with(const std::vector<fs::path>& fonts) {
        // The count of configurations so far names the folder, 0 for the first, so each call gets
        // fonts and a cache of its own.
        const fs::path folder = dir / std::to_string(configs.size());
        fs::create_directories(folder / "fonts");
        for (const fs::path& f : fonts) fs::copy_file(f, folder / "fonts" / f.filename());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before fontconfig parses it.
        std::ofstream(folder / "fonts.conf")
            << "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" << (folder / "fonts").string()
            << "</dir>\n  <cachedir>" << (folder / "cache").string()
            << "</cachedir>\n</fontconfig>\n";
        FcConfig* c = FcConfigCreate();
        // Stored before the checks below, so that it is freed even if parsing fails.
        configs.push_back(c);
        const std::string conf = (folder / "fonts.conf").string();
        EXPECT_TRUE(
            FcConfigParseAndLoad(c, reinterpret_cast<const FcChar8*>(conf.c_str()), FcTrue));
        EXPECT_TRUE(FcConfigBuildFonts(c));
        return c;
    }

    fs::path dir;
    std::vector<FcConfig*> configs;
};

TEST_F(FontChoice, AFaceThatCanBeDrawnAsAskedIsTakenBeforeOneThatCannot) {
    const fs::path regular = Liberation / "LiberationSans-Regular.ttf";
    const fs::path bold = Liberation / "LiberationSans-Bold.ttf";
    const fs::path italic = Liberation / "LiberationSans-Italic.ttf";
    const fs::path bold_italic = Liberation / "LiberationSans-BoldItalic.ttf";
    // Present in every case, so there is always another family to turn to.
    const fs::path others[] = {DejaVu / "DejaVuSans.ttf", DejaVu / "DejaVuSans-Bold.ttf"};
    const std::vector<fs::path> family = {regular, bold, italic, bold_italic};
    const Font plain{"MS Sans Serif", 13};
    // No bold flag is set here; drawn_bold decides that this font wants a bold face.
    const Font caption{"System", 13};
    Font slanted = plain;
    slanted.italic = true;

    const struct {
        const char* what;
        std::vector<fs::path> missing;
        Font font;
        const char* face;
    } cases[] = {
        {"the whole family, regular", {}, plain, "LiberationSans-Regular.ttf"},
        {"the whole family, bold", {}, caption, "LiberationSans-Bold.ttf"},
        {"the whole family, italic", {}, slanted, "LiberationSans-Italic.ttf"},
        {"no regular face", {regular}, plain, "DejaVuSans.ttf"},
        {"neither regular nor bold", {regular, bold}, plain, "DejaVuSans.ttf"},
        {"no regular face, italic", {regular}, slanted, "LiberationSans-Italic.ttf"},
        {"no bold face: the regular one made bold", {bold}, caption, "LiberationSans-Regular.ttf"},
        {"no italic face: the regular one slanted",
         {italic, bold_italic},
         slanted,
         "LiberationSans-Regular.ttf"},
    };
    for (const auto& c : cases) {
        // With the regular face missing, for example, this leaves both DejaVu files and the bold,
        // italic and bold italic Liberation ones; plain text must then go to DejaVuSans.ttf.
        std::vector<fs::path> fonts(std::begin(others), std::end(others));
        for (const fs::path& f : family)
            if (std::find(c.missing.begin(), c.missing.end(), f) == c.missing.end())
                fonts.push_back(f);
        Match m;
        ASSERT_TRUE(match_font(config_with(fonts), c.font, drawn_bold(c.font), m)) << c.what;
        // Only the file name is compared, since the match points to a copy in the temporary
        // folder.
        EXPECT_EQ(fs::path(m.file).filename().string(), c.face) << c.what;
    }
}

} // namespace
} // namespace platform::gfx::detail
