#pragma once
// The user's own directories on the host: home, and the XDG base directories.

#include <filesystem>
#include <optional>

namespace platform::sys {

// $HOME when it is an absolute path, else the password database's entry; nothing without either.
std::optional<std::filesystem::path> home_directory();

// The XDG base directory in `variable` when that is an absolute path, else `below_home` under
// the home directory (under / without one).
std::filesystem::path xdg_directory(const char* variable, const char* below_home);

// $XDG_DATA_HOME, normally ~/.local/share.
std::filesystem::path user_data_directory();

} // namespace platform::sys
