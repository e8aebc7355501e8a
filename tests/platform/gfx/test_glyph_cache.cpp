// The glyphs kept between runs: a font finds the very glyphs it drew, only while it is drawn
// from the same face by the same code and FreeType with unchanged files; a face that comes
// from the cache opens its file only for a glyph the cache lacks; and measuring a glyph gives
// the place that drawing it gives.

#include "platform/gfx/font_face_linux.h"
#include "platform/gfx/font_glyph_cache.h"
#include "platform/gfx/font_match.h"
#include "platform/sys/codepage.h"

#include <filesystem>
#include <fstream>
#include <ft2build.h>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>
#include FT_FREETYPE_H

namespace platform::gfx::detail {
namespace {

namespace fs = std::filesystem;

// Checks kept glyphs at three levels: a FreeTypeFace alone, a face built from an earlier face's
// AtlasFace, and GlyphCache as a file and as bytes. The Faces fixture matches a font, opens the
// matched file and derives its look; GlyphCacheFiles needs no real font, only small files whose
// write times it can move. Both stand for separate runs by building new objects from what earlier
// ones left. The comparison here leaves out coverage, so a glyph that was only measured can pass
// it, and tests that need the pixels compare them separately.
void expect_same(const Glyph& a, const Glyph& b, char32_t c) {
    EXPECT_EQ(a.width, b.width) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.height, b.height) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.left, b.left) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.top, b.top) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.advance, b.advance) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.lsb_delta, b.lsb_delta) << std::hex << static_cast<std::uint32_t>(c);
    EXPECT_EQ(a.rsb_delta, b.rsb_delta) << std::hex << static_cast<std::uint32_t>(c);
}

// The characters a text of the program can hold (Windows-1252).
std::vector<char32_t> ansi_characters() {
    std::vector<char32_t> out;
    // The counter is an int because an 8-bit one would wrap from 0xFF to 0 and the loop would
    // never end.
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string utf8 = sys::ansi_to_utf8(std::string(1, static_cast<char>(b)));
        std::size_t i = 0;
        // A byte whose text yields no character is left out, so the list may be shorter than the
        // 224 bytes tried.
        if (const auto c = sys::next_utf8(utf8, i)) out.push_back(*c);
    }
    return out;
}

// FreeType and the system's face for a font, opened afresh for each face made.
class Faces : public ::testing::Test {
  protected:
    // Loads a configuration of the fixture's own, which TearDown must destroy.
    void SetUp() override {
        ASSERT_EQ(FT_Init_FreeType(&library), 0);
        config = FcInitLoadConfigAndFonts();
        ASSERT_NE(config, nullptr);
    }
    // The FreeTypeFace objects are locals of the test body and are gone by now; FT_Done_FreeType
    // also closes whatever faces the library still has.
    void TearDown() override {
        FcConfigDestroy(config);
        FT_Done_FreeType(library);
    }
    // Uses EXPECT because an ASSERT can only stand in a function that returns void. After a failed
    // match the test goes on with whatever m holds.
    Match match_of(const Font& font) {
        Match m;
        EXPECT_TRUE(match_font(config, font, drawn_bold(font), m)) << font.family;
        return m;
    }
    // Gives a new FT_Face on each call, so two faces in one test share no size setting and no
    // glyph slot.
    FT_Face open(const Match& m) {
        FT_Face face = nullptr;
        EXPECT_EQ(FT_New_Face(library, m.file.c_str(), m.index, &face), 0) << m.file;
        return face;
    }
    // The two flags are true only when the font asks for something the matched file lacks: bold
    // from a file lighter than demibold, or italics from an upright one. A bold font matched to a
    // file of FC_WEIGHT_BOLD gives false, as 200 is not below 180.
    FreeTypeFace::Look look_of(const Font& font, const Match& m) {
        return {font.height, drawn_bold(font) && m.weight < FC_WEIGHT_DEMIBOLD,
                font.italic && m.slant == FC_SLANT_ROMAN};
    }

    // The faces from open belong to this library and cannot be used once TearDown has closed it.
    FT_Library library = nullptr;
    FcConfig* config = nullptr;
};

TEST_F(Faces, MeasuringAGlyphGivesThePlaceThatDrawingItGives) {
    for (const Font& font :
         {Font{"MS Sans Serif", 11}, Font{"MS Sans Serif", 13, true}, Font{"System", 16},
          Font{"Helvetica", 27, false, true}, Font{"Helvetica", 40}}) {
        SCOPED_TRACE(font.family + " " + std::to_string(font.height));
        const Match m = match_of(font);
        // One face only measures and the other only draws, so neither answer can come from a glyph
        // the same face already holds.
        FreeTypeFace measured(open(m), m.family, look_of(font, m));
        FreeTypeFace drawn(open(m), m.family, look_of(font, m));
        for (char32_t c : ansi_characters()) expect_same(measured.measure(c), drawn.glyph(c), c);
    }
}

TEST_F(Faces, AFaceFromAnEarlierRunOpensItsFileOnlyForAGlyphItLacks) {
    const Font font{"MS Sans Serif", 13};
    const Match m = match_of(font);
    FreeTypeFace first(open(m), m.family, look_of(font, m));
    for (char32_t c : std::u32string_view(U"Denko Maxidrall")) first.glyph(c);
    first.measure(U'ß'); // measured only: drawn for the next run
    // A separate object, so the glyphs that first draws further down do not get into it.
    const atlas::AtlasFace before = first.drawn();

    int opened = 0;
    // This face gets a function that opens the file instead of an open face. The function captures
    // the counter by reference, so each opening shows in the checks below.
    FreeTypeFace again(
        [&] {
            ++opened;
            return open(m);
        },
        before, look_of(font, m));
    EXPECT_FALSE(again.new_to_cache());
    EXPECT_EQ(again.metrics().ascent, first.metrics().ascent);
    EXPECT_EQ(again.family(), first.family());
    // These characters were all drawn or measured above: the space is part of the first text, and
    // ß was only measured, yet its coverage must be there too.
    for (char32_t c : std::u32string_view(U"Maxidrall ß")) {
        expect_same(again.glyph(c), first.glyph(c), c);
        EXPECT_EQ(again.glyph(c).coverage, first.glyph(c).coverage);
    }
    EXPECT_EQ(opened, 0);
    // Q is in neither text, so this is the first glyph that needs the file. It is asked for twice,
    // and the count of 1 shows that the second call does not open the file again.
    expect_same(again.glyph(U'Q'), first.glyph(U'Q'), U'Q');
    EXPECT_EQ(again.glyph(U'Q').coverage, first.glyph(U'Q').coverage);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(again.new_to_cache());
}

// A cache file, the face file and FreeType's library it depends on (stand-ins), in a folder of
// their own.
class GlyphCacheFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("glyph-cache-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before a cache looks at it.
        std::ofstream(dir / "face.ttf") << "a face";
        std::ofstream(dir / "libfreetype.so") << "a library";
        face.file = (dir / "face.ttf").string();
        face.family = "Liberation Sans";
        glyphs.family = "Liberation Sans";
        glyphs.metrics = {11, 3};
        // Three by two pixels, hence six coverage bytes, with unequal deltas of different sign so
        // that a swap or a lost sign shows.
        glyphs.glyphs = {{U'A', Glyph{3, 2, 0, 2, 4, {255, 0, 255, 0, 255, 0}, 5, -7}}};
    }
    void TearDown() override { fs::remove_all(dir); }
    // SetUp does not make the inner folder, so the first save has to.
    std::string path() const { return (dir / "cache" / "glyphs").string(); }
    // Each call builds a new object on the same path, as a new run of the program would.
    GlyphCache cache(const std::string& drawn_by = "code") const {
        return GlyphCache(path(), drawn_by, {(dir / "libfreetype.so").string()});
    }
    // Moves the write time on by five seconds instead of setting it to now, which could equal the
    // old time where the file system's clock is coarse. The contents stay the same.
    void touch(const std::string& name) const {
        fs::last_write_time(dir / name, fs::last_write_time(dir / name) + std::chrono::seconds(5));
    }

    fs::path dir;
    Match face;
    atlas::AtlasFace glyphs;
};

TEST_F(GlyphCacheFiles, AFontsGlyphsAreKeptUntilWhatTheyDependOnChanges) {
    {
        GlyphCache c = cache();
        c.keep("ms sans serif/13", face, glyphs);
        c.save();
    }
    const GlyphCache again = cache();
    const atlas::AtlasFace* found = again.find("ms sans serif/13", face);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->metrics.ascent, 11);
    ASSERT_EQ(found->glyphs.size(), 1u);
    expect_same(found->glyphs[0].second, glyphs.glyphs[0].second, U'A');
    EXPECT_EQ(found->glyphs[0].second.coverage, glyphs.glyphs[0].second.coverage);
    EXPECT_EQ(again.find("ms sans serif/14", face), nullptr);
    Match other = face;
    // Same key and same file, but another face index within it.
    other.index = 1;
    EXPECT_EQ(again.find("ms sans serif/13", other), nullptr) << "another face of the file";

    const struct {
        const char* what;
        std::function<void()> change;
        std::string drawn_by = "code";
    } cases[] = {
        {"other drawing code", [] {}, "other code"},
        {"the face file changed", [&] { touch("face.ttf"); }},
        {"FreeType's library changed", [&] { touch("libfreetype.so"); }},
        {"the file cut short", [&] { fs::resize_file(path(), fs::file_size(path()) - 3); }},
        {"a link to a good cache",
         [&] {
             // The moved file is still whole and readable through the link, so only the link
             // itself can be the reason for refusing it.
             fs::rename(path(), dir / "elsewhere");
             fs::create_symlink(dir / "elsewhere", path());
         }},
    };
    for (const auto& c : cases) {
        {
            // Each round saves afresh, because the changes of earlier rounds, such as a moved
            // write time, stay in place.
            GlyphCache fresh = cache();
            fresh.keep("ms sans serif/13", face, glyphs);
            fresh.save();
        }
        // Shows that the cache was good before the change, so that the null below can only come
        // from the change.
        ASSERT_NE(cache().find("ms sans serif/13", face), nullptr) << c.what;
        c.change();
        EXPECT_EQ(cache(c.drawn_by).find("ms sans serif/13", face), nullptr) << c.what;
        // Removes a link itself and not its target, so the next round starts without a cache file
        // in either case.
        fs::remove(path());
    }
}

TEST(GlyphCacheText, ReadsWhatItWritesAndRefusesAnythingElse) {
    GlyphCache::Contents c;
    c.drawn_by = "code";
    c.stamps = {{"/f/face.ttf", 42}};
    atlas::AtlasFace glyphs;
    glyphs.family = "Liberation Sans";
    glyphs.glyphs = {{U'x', Glyph{1, 1, 0, 1, 2, {255}, 0, 0}}};
    c.fonts["ms sans serif/13"] = {{"/f/face.ttf", "Liberation Sans"}, glyphs};
    // This entry has two more values in its match than the first one, so the comparison below
    // fails if 200 is lost on the way.
    c.fonts["system/16/bold"] = {{"/f/face.ttf", "Liberation Sans", 0, 200}, glyphs};
    const std::vector<std::uint8_t> bytes = GlyphCache::format(c);
    const auto back = GlyphCache::parse(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->drawn_by, "code");
    EXPECT_EQ(back->stamps, c.stamps);
    ASSERT_EQ(back->fonts.size(), 2u);
    EXPECT_EQ(back->fonts.at("system/16/bold").face, c.fonts["system/16/bold"].face);
    EXPECT_EQ(back->fonts.at("system/16/bold").glyphs.glyphs.size(), 1u);

    // Cut anywhere, it reads as nothing.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(GlyphCache::parse({bytes.data(), n})) << n << " bytes";
}

} // namespace
} // namespace platform::gfx::detail
