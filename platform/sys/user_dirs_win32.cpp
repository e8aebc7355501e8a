// The user's own directories on Windows, as the shell knows them.

#include "platform/sys/user_dirs.h"

#include "platform/sys/paths.h"

#include <shlobj.h>

namespace platform::sys {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> known_folder(REFKNOWNFOLDERID id) {
    wchar_t* found = nullptr;
    std::optional<fs::path> folder;
    // The path is copied before the shell's buffer is freed. The free also runs after a failure,
    // where a null pointer does no harm.
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &found)) && found)
        folder = fs::path(found);
    ::CoTaskMemFree(found);
    return folder;
}

} // namespace

std::optional<fs::path> home_directory() {
    return known_folder(FOLDERID_Profile);
}

fs::path user_data_directory() {
    return known_folder(FOLDERID_RoamingAppData).value_or(fs::path());
}

fs::path program_data_directory(const ProgramNames& names) {
    const fs::path data = user_data_directory();
    // An empty `data` would leave a relative path, resolved against the current directory; an
    // empty product would name the data directory shared by all programs.
    if (data.empty() || names.product.empty()) return {};
    return data / host_path(names.product);
}

} // namespace platform::sys
