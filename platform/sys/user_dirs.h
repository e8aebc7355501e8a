#pragma once
// The user's own directories on the host: home, and where programs keep the user's data.

#include <filesystem>
#include <optional>

namespace platform::sys {

// $HOME when it is an absolute path, else the password database's entry; nothing without either.
std::optional<std::filesystem::path> home_directory();

// The XDG base directory in `variable` when that is an absolute path, else `below_home` under
// the home directory (under / without one). POSIX hosts only.
std::filesystem::path xdg_directory(const char* variable, const char* below_home);

// Where programs keep the user's data: $XDG_DATA_HOME, normally ~/.local/share; on Windows the
// roaming application data, %APPDATA%.
std::filesystem::path user_data_directory();

// The game's own directory in it: denko-maxidrall on POSIX hosts, "Denko Maxidrall" on Windows
// (as programs name theirs there).
std::filesystem::path game_data_directory();

} // namespace platform::sys
