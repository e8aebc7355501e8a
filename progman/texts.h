#pragma once
// Every text of the program manager that a person reads, keyed by name: its answer to --help
// and to a wrong argument, and the comments of the menu entries it writes. A menu file carries
// both languages at once (the desktop shows the one its user reads), so those rows are read
// in each; the names of groups and items are the installer's and stay as given.

#include "platform/base/text_table.h"

#include <string_view>

namespace progman {

enum class Text {
    // --help: what the program is, its option; the line for a wrong argument.
    Description,
    IdleOption,
    Usage,
    // The menu entries' comments: a group's submenu, the game's item, any other item; {1} is
    // the group's name.
    GroupComment,
    GameComment,
    ItemComment,
    Count
};

extern const platform::TextTable<Text> texts;

// The text in the language chosen.
inline std::string_view text(Text t) {
    return texts[t];
}

} // namespace progman
