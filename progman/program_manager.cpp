/*
 * Parses a command text and carries out its commands in order, turning them into calls that make
 * groups and items in the host's menu. create_group and show_group set active_, which add_item
 * needs, so one of them must have succeeded first, in this text or an earlier one given to the
 * same object.
 */
#include "progman/program_manager.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "progman/command_parser.h"

#include <algorithm>
#include <cctype>
#include <system_error>

namespace progman {
namespace {

namespace fs = std::filesystem;

bool same_name(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A name of nothing but spaces is refused too, as is an empty one.
bool usable_name(const std::string& s) {
    return printable_text(s) && s.find_first_not_of(' ') != std::string::npos;
}

// Only a full path names a program: "C:\DNK\DNK.EXE".
bool full_dos_path(std::string_view s) {
    return s.size() > 3 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':' &&
           s[2] == '\\';
}

} // namespace

bool ProgramManager::execute(std::string_view text) {
    const auto commands = parse_commands(text);
    if (!commands) return false;
    // A failed command clears this but does not stop the ones after it: in a text of CreateGroup,
    // DeleteGroup and AddItem, the item is still added and the answer is false.
    bool all_done = true;
    for (const Command& c : *commands) {
        try {
            if (same_name(c.name, "CreateGroup"))
                all_done &= create_group(c.args);
            else if (same_name(c.name, "ShowGroup"))
                all_done &= show_group(c.args);
            else if (same_name(c.name, "AddItem"))
                all_done &= add_item(c.args);
            else
                all_done = false; // passed over: not done
        } catch (const std::system_error&) {
            all_done = false;
        } catch (const platform::sys::DosError&) {
            all_done = false;
        }
    }
    return all_done;
}

bool ProgramManager::create_group(const std::vector<std::string>& args) {
    // active_ changes only once the group is made; after a failure the previous group stays
    // active.
    if (args.empty() || !usable_name(args[0]) || !make_group(args[0])) return false;
    active_ = args[0];
    return true;
}

bool ProgramManager::show_group(const std::vector<std::string>& args) {
    // Only a group made before, by this run or an earlier one.
    if (args.empty() || !usable_name(args[0]) || !has_group(args[0])) return false;
    // When only the case differs, the spelling already active is kept.
    if (!active_ || !same_name(*active_, args[0])) active_ = args[0];
    return true;
}

bool ProgramManager::add_item(const std::vector<std::string>& args) {
    if (!active_ || args.empty() || !full_dos_path(args[0]) || !printable_text(args[0])) {
        return false;
    }
    fs::path program;
    try {
        program = platform::sys::to_host(args[0]);
    } catch (const platform::sys::DosError&) {
        return false;
    }
    // A path that ends in a separator names a directory and leaves no file name.
    if (program.filename().empty()) return false;
    const std::string title =
        args.size() > 1 && !args[1].empty() ? args[1] : platform::sys::host_text(program.stem());
    // Checked after the default is chosen, so a title taken from the program's name must pass as
    // well.
    if (!usable_name(title)) return false;
    return make_item(*active_, program, title);
}

} // namespace progman
