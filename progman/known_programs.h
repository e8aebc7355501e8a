#pragma once
// The programs that progman was made for: the game. An item that starts one of them gets the
// class of its windows, so that a dock matches the menu entry with the running program, and its
// icon, which progman carries and puts into the user's icon theme when the program has none
// beside it (the installer copies none).

#include "progman/texts.h"

#include <filesystem>
#include <string_view>

namespace progman {

struct KnownProgram {
    std::string_view file_name;    // as DOS knows it, matched without regard to case
    std::string_view window_class; // WM_CLASS, and the app id on Wayland
    std::string_view icon_name;    // its name in the icon theme
    Text comment;                  // what its menu entry says it is
};

// The program that `program` (a host path) is, or nullptr for one progman does not know.
const KnownProgram* known_program(const std::filesystem::path& program);

// Writes the program's icon, in every size progman carries, into the hicolor theme under
// `icon_themes` ($XDG_DATA_HOME/icons). Throws std::system_error.
void install_icon(const KnownProgram& program, const std::filesystem::path& icon_themes);

} // namespace progman
