/*
 * Writes surfaces as PNG files and reads them back, by path and from memory, to check that size
 * and pixels survive. Failures have two forms: write_png returns false and leaves no file behind,
 * while both readers throw std::runtime_error. The fixture gives each test a fresh folder and
 * removes it afterwards.
 */
#include "platform/gfx/surface.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <stdexcept>

namespace platform::gfx {
namespace {

namespace fs = std::filesystem;

class GfxPng : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "gfx-png-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so `pattern` holds the real name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(GfxPng, RoundTripKeepsEveryPixel) {
    // Unequal sides make swapped width and height show up.
    Surface s(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            s.set(x, y, static_cast<Pixel>(x * 0x252525 ^ y * 0x0F3C71) & 0xFFFFFF);
    const std::string path = (dir_ / "dump.png").string();
    ASSERT_TRUE(write_png(s, path));
    const Surface back = read_png(path);
    EXPECT_EQ(back.width(), 7);
    EXPECT_EQ(back.height(), 5);
    EXPECT_EQ(back.pixels(), s.pixels());

    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(read_png_memory(bytes.data(), bytes.size()).pixels(), s.pixels());
}

TEST_F(GfxPng, FailuresAreReported) {
    const std::string nowhere = (dir_ / "missing" / "dump.png").string();
    EXPECT_FALSE(write_png(Surface(2, 2), nowhere));
    EXPECT_FALSE(fs::exists(nowhere));
    // A surface without pixels cannot become a picture, even where the folder is writable.
    EXPECT_FALSE(write_png(Surface(), (dir_ / "empty.png").string()));
    EXPECT_FALSE(fs::exists(dir_ / "empty.png"));
    EXPECT_THROW(read_png(nowhere), std::runtime_error);
    const unsigned char junk[] = "not a picture at all";
    EXPECT_THROW(read_png_memory(junk, sizeof junk), std::runtime_error);
}

} // namespace
} // namespace platform::gfx
