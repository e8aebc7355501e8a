/*
 * Finds the user's directories from the environment first, then falls back to the password
 * database for home.
 */
#include "platform/sys/user_dirs.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform::sys {

namespace fs = std::filesystem;

std::optional<fs::path> home_directory() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return fs::path(home);
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && pw->pw_dir[0] == '/')
        return fs::path(pw->pw_dir);
    return std::nullopt;
}

fs::path xdg_directory(const char* variable, const char* below_home) {
    // An unset, empty or relative value is ignored.
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    // With home `/home/u`, `.local/share` gives `/home/u/.local/share`; with no home,
    // `/.local/share`.
    return home_directory().value_or("/") / below_home;
}

fs::path user_data_directory() {
    return xdg_directory("XDG_DATA_HOME", ".local/share");
}

fs::path program_data_directory(const ProgramNames& names) {
    // Otherwise the shared data directory itself would be returned.
    if (names.folder.empty()) return {};
    return user_data_directory() / names.folder;
}

} // namespace platform::sys
