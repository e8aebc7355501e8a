// make_icons <picture.png> <out dir> <size>...: writes <out dir>/<size>x<size>/denko-maxidrall.png
// for each size, the picture scaled by the average of the area each pixel covers.

#include "platform/gfx/surface.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

// Reads one picture and writes a square PNG of it for each size given, in a directory named after
// that size, such as 48x48. The sizes are handled in turn, so icons written before a failing size
// stay on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: make_icons <picture.png> <out dir> <size>...\n");
        return 2;
    }
    try {
        const platform::gfx::Surface picture = platform::gfx::read_png(argv[1]);
        for (int i = 3; i < argc; ++i) {
            const int n = std::atoi(argv[i]);
            // atoi gives 0 for an argument that does not start with a number, so this range check
            // refuses such text too.
            if (n < 1 || n > 1024) throw std::runtime_error(std::string("bad size ") + argv[i]);
            const std::filesystem::path dir =
                std::filesystem::path(argv[2]) / (std::to_string(n) + "x" + std::to_string(n));
            // A directory that is already there is no error, so the tool can be run again over its
            // own output.
            std::filesystem::create_directories(dir);
            const std::string out = (dir / "denko-maxidrall.png").string();
            if (!platform::gfx::write_png(platform::gfx::resample_area(picture, {n, n}), out))
                throw std::runtime_error("cannot write " + out);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_icons: %s\n", e.what());
        return 1;
    }
    return 0;
}
