// When the font libraries are loaded: a start that finds the glyphs of its texts kept from an
// earlier run draws the same pixels without FreeType or fontconfig; one that needs another
// glyph loads them. A test program of its own, linked with neither library, each start a
// process of its own.

#include "platform/gfx/font.h"
#include "platform/gfx/surface.h"
#include "platform/sys/program_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform::gfx {
namespace {

namespace fs = std::filesystem;

bool loaded(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// The pixels of a text as the program draws it.
std::vector<Pixel> drawn(std::string_view text) {
    const Font font{"MS Sans Serif", 13};
    Surface s(text_width(font, text) + 4, 20, 0xFFFFFF);
    draw_text(s, s.bounds(), 2, 2, font, 0, text);
    return s.pixels();
}

// Runs `start` in a process of its own, as a program's start; its exit code.
int run_start(const std::function<int()>& start) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int code = start();
        keep_glyphs();
        std::_Exit(code);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(FontLoading, AStartWithItsGlyphsKeptLoadsNoFontLibrary) {
    const fs::path dir = fs::temp_directory_path() / ("font-loading-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1), 0);
    sys::set_program_names({"Knobelei", "knobelei"});
    const fs::path first = dir / "first";

    // The first start asks fontconfig and draws through FreeType.
    EXPECT_EQ(run_start([&] {
                  const std::vector<Pixel> p = drawn("Denko Maxidrall");
                  std::ofstream(first, std::ios::binary)
                      .write(reinterpret_cast<const char*>(p.data()),
                             static_cast<std::streamsize>(p.size() * sizeof(Pixel)));
                  return loaded("libfreetype") && loaded("libfontconfig") ? 0 : 1;
              }),
              0);
    EXPECT_EQ(run_start([&] {
                  const std::vector<Pixel> p = drawn("Denko Maxidrall");
                  std::vector<Pixel> before(p.size());
                  std::ifstream(first, std::ios::binary)
                      .read(reinterpret_cast<char*>(before.data()),
                            static_cast<std::streamsize>(before.size() * sizeof(Pixel)));
                  if (p != before) return 2;
                  return loaded("libfreetype") || loaded("libfontconfig") ? 1 : 0;
              }),
              0)
        << "1: a font library was loaded, 2: other pixels";
    // A glyph that no start has drawn yet is drawn through FreeType.
    EXPECT_EQ(run_start([] {
                  drawn("Quiz");
                  return loaded("libfreetype") ? 0 : 1;
              }),
              0);
    fs::remove_all(dir);
}

} // namespace
} // namespace platform::gfx
