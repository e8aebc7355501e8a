// make_ico <out.ico> <picture.png>...: the Windows icon file holding each picture as it is, in
// PNG form (which Windows reads in icons of every size), the smallest first.

#include "tools/common/output_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Packs PNG pictures into one ICO file. Each picture is read whole, measured from its header and
// sorted by width; main then builds the file in memory as a 6-byte header, a 16-byte entry for
// each picture and finally the PNG data. Entries and data come from two passes over the same
// sorted vector, which keeps the offsets of the first pass true for the second. A picture that is
// refused throws, and main ends with code 1 before any output is written.
struct Picture {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> png;
};

// The caller must make sure that four bytes exist from at on. Each is widened before its shift; 00
// 00 01 00 gives 256.
std::uint32_t big_endian(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}

// The picture's size from its header chunk, which a PNG file has first.
Picture read_picture(const char* path) {
    // Opening at the end makes tellg return the file's size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    Picture p;
    // A file that cannot be opened gives an empty buffer, which the length check below turns into
    // an error.
    p.png.resize(in ? static_cast<std::size_t>(in.tellg()) : 0);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(p.png.data()), static_cast<std::streamsize>(p.png.size()));
    static const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The 24 bytes are signature (8), chunk length (4), chunk type (4), width (4) and height (4).
    // The length is tested first, since the other two tests read within these bytes.
    if (p.png.size() < 24 ||
        !std::equal(std::begin(signature), std::end(signature), p.png.begin()) ||
        std::string(p.png.begin() + 12, p.png.begin() + 16) != "IHDR")
        throw std::runtime_error(std::string(path) + ": not a PNG file");
    p.width = big_endian(p.png, 16);
    p.height = big_endian(p.png, 20);
    // An icon entry has one byte each for width and height, with 0 standing for 256, so larger
    // sizes cannot be written.
    if (p.width < 1 || p.width > 256 || p.height < 1 || p.height > 256)
        throw std::runtime_error(std::string(path) + ": an icon is 1 to 256 pixels wide and high");
    return p;
}

// Low byte first, as ICO files need: 0x0120 becomes 20 01. Bits above the lowest 16 are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_ico <out.ico> <picture.png>...\n");
        return 2;
    }
    try {
        std::vector<Picture> pictures;
        for (int i = 2; i < argc; ++i) pictures.push_back(read_picture(argv[i]));
        // Pictures of equal width keep their order from the command line.
        std::stable_sort(pictures.begin(), pictures.end(),
                         [](const Picture& a, const Picture& b) { return a.width < b.width; });
        std::vector<std::uint8_t> ico;
        put16(ico, 0); // reserved
        put16(ico, 1); // an icon, not a cursor
        put16(ico, static_cast<std::uint32_t>(pictures.size()));
        // Picture data starts after the header and all entries: with two pictures at 6 + 2 * 16 =
        // 38. If the first has 500 bytes, the second starts at 538.
        std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(pictures.size());
        for (const Picture& p : pictures) {
            ico.push_back(static_cast<std::uint8_t>(p.width & 0xFF)); // 0 means 256
            ico.push_back(static_cast<std::uint8_t>(p.height & 0xFF));
            ico.push_back(0); // no palette
            ico.push_back(0);
            put16(ico, 1);  // colour planes
            put16(ico, 32); // bits per pixel
            put32(ico, static_cast<std::uint32_t>(p.png.size()));
            put32(ico, offset);
            offset += static_cast<std::uint32_t>(p.png.size());
        }
        for (const Picture& p : pictures) ico.insert(ico.end(), p.png.begin(), p.png.end());
        if (!tools::write_output("make_ico", argv[1], ico)) return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_ico: %s\n", e.what());
        return 1;
    }
    return 0;
}
