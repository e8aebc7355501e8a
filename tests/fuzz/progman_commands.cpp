// progman's command texts, carried out into menu directories of the run's own: whatever the
// text, every file written lies in those directories and is one of the three kinds, or is the
// game's icon in the icon theme.

#include "fuzz_support.h"
#include "progman/command_parser.h"
#include "progman/program_manager.h"

#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path base = dnk::fuzz::drive().root() / "menus";
    const progman::MenuLocations where{base / "applications",
                                       base / "desktop-directories",
                                       base / "applications-merged",
                                       base / "icons",
                                       {}};
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    progman::parse_commands(text);
    {
        progman::ProgramManager manager(where);
        manager.execute(text);
    }
    std::error_code ec;
    std::size_t files = 0;
    for (fs::recursive_directory_iterator it(dnk::fuzz::drive().root(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        ++files;
        const fs::path& p = it->path();
        const fs::path dir = p.parent_path();
        const std::string ext = p.extension().string();
        // The game's icon, in one of the theme's size folders.
        if (dir.parent_path().parent_path() == where.icon_themes / "hicolor") {
            FUZZ_CHECK(dir.filename() == "apps" && ext == ".png");
            continue;
        }
        FUZZ_CHECK(dir == where.applications || dir == where.directories ||
                   dir == where.merged_menus);
        FUZZ_CHECK(ext == ".desktop" || ext == ".directory" || ext == ".menu");
    }
    if (files > 64) fs::remove_all(base, ec);
    return 0;
}
