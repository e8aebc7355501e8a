#pragma once
// The user's own directories on the host: home, and where programs keep the user's data.

#include "platform/sys/program_names.h"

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

// The program's own directory in it, named as programs name theirs on the host: by the names'
// folder on POSIX hosts, by the product on Windows. Empty when there is none.
std::filesystem::path program_data_directory(const ProgramNames& names);

} // namespace platform::sys
