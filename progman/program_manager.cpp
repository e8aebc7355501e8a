#include "progman/program_manager.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "progman/atomic_file.h"
#include "progman/command_parser.h"
#include "progman/desktop_entry.h"
#include "progman/known_programs.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace progman {
namespace {

namespace fs = std::filesystem;

bool same_command(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string lower_ascii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool usable_name(const std::string& s) {
    return printable_text(s) && s.find_first_not_of(' ') != std::string::npos;
}

// A picture with the program's own name beside it ("dnk.png" for "dnk.exe"), PNG first.
std::optional<fs::path> icon_beside(const fs::path& program) {
    static const std::string kinds[] = {".png", ".svg", ".xpm", ".ico"};
    const std::string stem = lower_ascii(program.stem().string());
    std::optional<fs::path> best;
    std::size_t best_rank = std::size(kinds);
    std::error_code ec;
    for (fs::directory_iterator it(program.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = lower_ascii(it->path().filename().string());
        for (std::size_t rank = 0; rank < best_rank; ++rank) {
            if (name == stem + kinds[rank] && it->is_regular_file(ec)) {
                best = it->path();
                best_rank = rank;
            }
        }
    }
    return best;
}

// The whole of a file, or nothing when there is none.
std::optional<std::string> contents_of(const fs::path& p) {
    std::error_code ec;
    const auto size = fs::file_size(p, ec);
    if (ec) return std::nullopt;
    std::string content(size, '\0');
    std::ifstream(p, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size));
    return content;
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
    bool all_done = true;
    for (const Command& c : *commands) {
        try {
            if (same_command(c.name, "CreateGroup"))
                all_done &= create_group(c.args);
            else if (same_command(c.name, "ShowGroup"))
                all_done &= show_group(c.args);
            else if (same_command(c.name, "AddItem"))
                all_done &= add_item(c.args);
        } catch (const std::system_error&) {
            all_done = false;
        }
    }
    return all_done;
}

bool ProgramManager::create_group(const std::vector<std::string>& args) {
    if (args.empty() || !usable_name(args[0])) return false;
    Group g{args[0], group_id(args[0])};
    const std::string directory_file = g.id + ".directory";
    const fs::path directory_path = where_.directories / directory_file;
    // The group's two files are written both or neither: the first is put back as it was
    // when the second fails.
    const std::optional<std::string> before = contents_of(directory_path);
    write_file_atomically(directory_path, directory_entry(g.name));
    try {
        write_file_atomically(where_.merged_menus / (g.id + ".menu"),
                              menu_merge_file(g.name, directory_file, group_category(g.id)));
    } catch (const std::system_error&) {
        std::error_code ec;
        if (before)
            write_file_atomically(directory_path, *before);
        else
            fs::remove(directory_path, ec);
        throw;
    }
    active_ = std::move(g);
    return true;
}

bool ProgramManager::show_group(const std::vector<std::string>& args) {
    if (args.empty() || !usable_name(args[0])) return false;
    // Only a group made before, by this run or an earlier one.
    Group g{args[0], group_id(args[0])};
    std::error_code ec;
    if (!fs::is_regular_file(where_.merged_menus / (g.id + ".menu"), ec)) return false;
    if (!active_ || active_->id != g.id) active_ = std::move(g);
    return true;
}

bool ProgramManager::add_item(const std::vector<std::string>& args) {
    if (!active_ || args.empty() || !full_dos_path(args[0]) || !printable_text(args[0])) {
        return false;
    }
    Item item;
    try {
        item.program = platform::sys::to_host(args[0]);
    } catch (const platform::sys::DosError&) {
        return false;
    }
    if (item.program.filename().empty()) return false;
    item.title = args.size() > 1 && !args[1].empty() ? args[1] : item.program.stem().string();
    if (!usable_name(item.title) || !printable_text(item.program.string())) return false;
    const std::string id = item_id(active_->id, item.title);
    const KnownProgram* known = known_program(item.program);
    if (const auto beside = icon_beside(item.program)) {
        item.icon = beside->string();
    } else if (known) {
        install_icon(*known, where_.icon_themes);
        item.icon = known->icon_name;
    }
    if (known) item.window_class = known->window_class;
    write_file_atomically(where_.applications / (id + ".desktop"),
                          application_entry(item, group_category(active_->id)));
    return true;
}

} // namespace progman
