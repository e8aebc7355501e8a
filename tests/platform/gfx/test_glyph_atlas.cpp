// The glyph atlas of the browser page: faces survive the file unchanged, a font finds its face
// or the nearest one, and a damaged file is refused.

#include "platform/gfx/font_cache.h"
#include "platform/gfx/glyph_atlas.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace platform::gfx::atlas {
namespace {

void expect_same(const detail::Glyph& a, const detail::Glyph& b) {
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.advance, b.advance);
    EXPECT_EQ(a.coverage, b.coverage);
    EXPECT_EQ(a.lsb_delta, b.lsb_delta);
    EXPECT_EQ(a.rsb_delta, b.rsb_delta);
}

AtlasFace rendered(const Font& font, std::u32string_view chars) {
    detail::FontFace* face = detail::face_for(font);
    if (!face) throw std::runtime_error("no face");
    AtlasFace f;
    f.family = face->family();
    f.metrics = face->metrics();
    f.underline_offset = face->underline_offset();
    f.underline_thickness = face->underline_thickness();
    for (char32_t c : chars) f.glyphs.emplace_back(c, face->glyph(c));
    f.missing = face->glyph(0xFFFF);
    return f;
}

TEST(GfxGlyphAtlas, FacesComeBackAsTheyWereRendered) {
    Atlas atlas;
    atlas.faces.push_back(rendered({"MS Sans Serif", 13}, U"Aäß€ g\u0001"));
    atlas.faces.push_back(rendered({"Helvetica", 27, false, true}, U"Wq"));
    // Both packings: coverage with grey levels, and only full and empty pixels.
    detail::Glyph grey{3, 2, 1, 2, 4, {0, 17, 255, 128, 0, 1}, -27, 40};
    detail::Glyph mono{9, 2, 0,
                       2, 9, {255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 0, 255, 0}};
    atlas.faces[1].glyphs.emplace_back(U'x', grey);
    atlas.faces[1].glyphs.emplace_back(U'y', mono);
    atlas.keys = {{{"ms sans serif", 13, false, false}, 0}, {{"helvetica", 27, false, true}, 1}};

    const Atlas back = decode(encode(atlas));
    ASSERT_EQ(back.faces.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const AtlasFace& a = atlas.faces[i];
        const AtlasFace& b = back.faces[i];
        EXPECT_EQ(a.family, b.family);
        EXPECT_EQ(a.metrics.ascent, b.metrics.ascent);
        EXPECT_EQ(a.metrics.descent, b.metrics.descent);
        EXPECT_EQ(a.underline_offset, b.underline_offset);
        EXPECT_EQ(a.underline_thickness, b.underline_thickness);
        expect_same(a.missing, b.missing);
        ASSERT_EQ(a.glyphs.size(), b.glyphs.size());
        for (std::size_t g = 0; g < a.glyphs.size(); ++g) {
            EXPECT_EQ(a.glyphs[g].first, b.glyphs[g].first);
            expect_same(a.glyphs[g].second, b.glyphs[g].second);
        }
    }
    ASSERT_EQ(back.keys.size(), 2u);
    EXPECT_EQ(back.keys[1].first, atlas.keys[1].first);
    EXPECT_EQ(back.keys[1].second, 1);
}

TEST(GfxGlyphAtlas, FontsFindTheirFaceOrTheNearest) {
    Atlas atlas;
    atlas.faces.resize(5);
    atlas.keys = {
        {{"helvetica", 14, false, false}, 0}, {{"helvetica", 20, false, false}, 1},
        {{"helvetica", 16, true, false}, 2},  {{"ms sans serif", 13, false, false}, 3},
        {{"helvetica", 27, false, true}, 4},
    };
    struct Case {
        Font font;
        int face;
    };
    const Case cases[] = {
        {{"Helvetica", 14}, 0},                  // as rendered, whatever the case of the name
        {{"Helvetica", 18}, 1},                  // the nearest height of the family
        {{"Helvetica", 12, true}, 2},            // the weight before the height
        {{"MS Sans Serif", 30}, 3},              // the family before the height
        {{"Courier", 15}, 0},                    // another family: the nearest height
        {{"MS Sans Serif", 13, false, true}, 4}, // the slant before the family
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_face(atlas.keys, key_of(c.font)), c.face)
            << c.font.family << " " << c.font.height;
    EXPECT_EQ(find_face(FaceKeys{}, key_of({"Helvetica", 14})), -1);
}

TEST(GfxGlyphAtlas, DamagedFilesAreRefused) {
    Atlas atlas;
    atlas.faces.push_back(rendered({"MS Sans Serif", 11}, U"Ok"));
    atlas.keys = {{{"ms sans serif", 11, false, false}, 0}};
    const std::vector<std::uint8_t> bytes = encode(atlas);
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_THROW(decode({bytes.data(), n}), std::runtime_error) << n << " bytes";
    std::vector<std::uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_THROW(decode(longer), std::runtime_error);

    atlas.keys[0].second = 1; // a font drawn with a face that is not there
    EXPECT_THROW(decode(encode(atlas)), std::runtime_error);
}

} // namespace
} // namespace platform::gfx::atlas
