/*
 * Matches a program by its file name against a fixed table and writes a matched program's icons
 * into the user's icon theme. The pointer that known_program returns leads into that table, so it
 * stays valid for the whole run and nobody frees it.
 */
#include "progman/known_programs.h"

#include "progman/atomic_file.h"
#include "progman/game_icon.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>

namespace progman {
namespace {

namespace fs = std::filesystem;

constexpr KnownProgram programs[] = {
    // The game's window class and icon bear the name of its desktop entry.
    {"dnk.exe", "denko-maxidrall", "denko-maxidrall", Text::GameComment},
};

// Names of unequal length never match; the casts keep bytes above 127 from reaching tolower as
// negative values, which is undefined.
bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const KnownProgram* known_program(const fs::path& program) {
    const std::string name = program.filename().string();
    for (const KnownProgram& p : programs)
        if (same_name(name, p.file_name)) return &p;
    return nullptr;
}

void install_icon(const KnownProgram& program, const fs::path& icon_themes) {
    for (std::size_t i = 0; i < game_icon_count; ++i) {
        const IconPicture& p = game_icon[i];
        const std::string size = std::to_string(p.pixels) + "x" + std::to_string(p.pixels);
        // A picture of 48 pixels goes to hicolor/48x48/apps. If one write throws, the sizes
        // written before it stay.
        write_file_atomically(icon_themes / "hicolor" / size / "apps" /
                                  (std::string(program.icon_name) + ".png"),
                              {reinterpret_cast<const char*>(p.png), p.size});
    }
}

} // namespace progman
