#pragma once
// The command language of the program manager: a text of one or more commands
// "[Name(arg,arg,...)]", with optional white space between the pieces.
//
// An argument is either quoted, "text", where "" stands for one quote character, or bare: the
// characters up to the next ',' or ')' with the spaces around them removed (numbers, omitted
// arguments). Brackets and commas inside quotes are text. The parentheses may be left out for
// a command without arguments. A text that does not follow these rules anywhere (unbalanced
// quotes, brackets or parentheses, stray characters between commands, control characters
// outside quotes) is refused whole, so that nothing of it is carried out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace progman {

struct Command {
    std::string name; // as written; commands are matched without regard to case
    std::vector<std::string> args;
};

// The commands of a text in their order (none for an empty text), or nothing when refused.
std::optional<std::vector<Command>> parse_commands(std::string_view text);

// Valid UTF-8 without control characters: what may stand in an argument that names something
// (a group, a title, a menu file's value) at all.
bool printable_text(std::string_view s);

} // namespace progman
