#pragma once
// Where the menu files of groups and items go, and their file names.
//
// A group "RX-Spiele" becomes the id "dnk-rx_2dspiele": the name's letters in lower case and
// its digits, every other byte as '_' and two hex digits, so that every name gives a plain,
// safe file name of its own, no two names share one, and no name can reach outside the menu
// directories. A name too long for a file name keeps its first part and gets a 64-bit hash of
// the whole. Group names and item titles are matched without regard to the case of ASCII
// letters.

#include <filesystem>
#include <string>
#include <string_view>

namespace progman {

struct MenuLocations {
    std::filesystem::path applications; // $XDG_DATA_HOME/applications
    std::filesystem::path directories;  // $XDG_DATA_HOME/desktop-directories
    std::filesystem::path merged_menus; // $XDG_CONFIG_HOME/menus/applications-merged
    std::filesystem::path icon_themes;  // $XDG_DATA_HOME/icons
    // On Windows the user's Start menu folder of programs, and the others stay empty.
    std::filesystem::path programs;

    // From XDG_DATA_HOME and XDG_CONFIG_HOME, or ~/.local/share and ~/.config when they are
    // unset or not absolute; on Windows from the shell's known folders.
    static MenuLocations from_environment();
};

std::string group_id(std::string_view group_name);
// The category that gathers a group's items into its submenu.
std::string group_category(std::string_view group_id);
std::string item_id(std::string_view group_id, std::string_view title);

} // namespace progman
