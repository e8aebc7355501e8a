// The program manager's groups and items as freedesktop.org menu files.

#include "progman/atomic_file.h"
#include "progman/desktop_entry.h"
#include "progman/known_programs.h"
#include "progman/program_manager.h"
#include "progman/texts.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace progman {
namespace {

namespace fs = std::filesystem;

std::string lower_ascii(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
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

// A row of the table in both languages, its placeholders filled, for a menu file.
Translated both_languages(Text t, std::initializer_list<std::string_view> values = {}) {
    const auto& row = texts.row(t);
    return {platform::fill(row.english, values), platform::fill(row.german, values)};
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

} // namespace

bool ProgramManager::make_group(const std::string& name) {
    const std::string id = group_id(name);
    const std::string directory_file = id + ".directory";
    const fs::path directory_path = where_.directories / directory_file;
    // The group's two files are written both or neither: the first is put back as it was
    // when the second fails.
    const std::optional<std::string> before = contents_of(directory_path);
    write_file_atomically(directory_path,
                          directory_entry(name, both_languages(Text::GroupComment, {name})));
    try {
        write_file_atomically(where_.merged_menus / (id + ".menu"),
                              menu_merge_file(name, directory_file, group_category(id)));
    } catch (...) {
        std::error_code ec;
        if (before)
            write_file_atomically(directory_path, *before);
        else
            fs::remove(directory_path, ec);
        throw;
    }
    return true;
}

bool ProgramManager::has_group(const std::string& name) const {
    std::error_code ec;
    return fs::is_regular_file(where_.merged_menus / (group_id(name) + ".menu"), ec);
}

// The item's icon is a picture beside the program; for a program progman knows without one, its
// own icon in the user's theme, and the class of its windows.
bool ProgramManager::make_item(const std::string& group, const fs::path& program,
                               const std::string& title) {
    if (!printable_text(program.string())) return false;
    const std::string group_file_id = group_id(group);
    Item item;
    item.title = title;
    item.program = program;
    const KnownProgram* known = known_program(program);
    if (const auto beside = icon_beside(program)) {
        item.icon = beside->string();
    } else if (known) {
        install_icon(*known, where_.icon_themes);
        item.icon = known->icon_name;
    }
    if (known) item.window_class = known->window_class;
    item.comment =
        known ? both_languages(known->comment) : both_languages(Text::ItemComment, {group});
    write_file_atomically(where_.applications / (item_id(group_file_id, title) + ".desktop"),
                          application_entry(item, group_category(group_file_id)));
    return true;
}

} // namespace progman
