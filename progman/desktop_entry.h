#pragma once
// Text of freedesktop.org menu files: desktop entries, directory entries and menu merge files.

#include "progman/command_parser.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace progman {

// A value of the string types: a backslash becomes "\\", a leading space "\s".
std::string escape_value(std::string_view s);

// One argument of an Exec line, before escaping as a value: always in double quotes, with
// '"', '`', '$' and '\' escaped by a backslash and '%' doubled.
std::string quote_exec_argument(std::string_view arg);

// The Exec line, before escaping as a value, that starts `program` without arguments.
std::string exec_line(const std::filesystem::path& program);

std::string escape_xml(std::string_view s);

// A text of a menu file in both languages: the plain key takes the English, the key with
// "[de]" the German.
struct Translated {
    std::string english;
    std::string german;
};

struct Item {
    std::string title;
    Translated comment;
    std::filesystem::path program;           // absolute host path
    std::string icon = "applications-games"; // a picture's absolute path, or a theme's name
    std::string window_class;                // of the program's windows, where known
};

// The .desktop file of an item placed in the group whose menu includes `group_category`.
std::string application_entry(const Item& item, std::string_view group_category);

// The .directory file that names a group's submenu.
std::string directory_entry(std::string_view group_name, const Translated& comment);

// The .menu merge file that puts the items of `group_category` into a submenu of
// "Applications" called after the group.
std::string menu_merge_file(std::string_view group_name, std::string_view directory_file,
                            std::string_view group_category);

} // namespace progman
