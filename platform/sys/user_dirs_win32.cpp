// The user's own directories on Windows, as the shell knows them.

#include "platform/sys/user_dirs.h"

#include <shlobj.h>

namespace platform::sys {

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> known_folder(REFKNOWNFOLDERID id) {
    // Starts null because it is freed on success and failure alike; the shell allocates the string
    // and leaves freeing it to the caller.
    wchar_t* found = nullptr;
    std::optional<fs::path> folder;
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

fs::path game_data_directory() {
    const fs::path data = user_data_directory();
    // An empty base stays empty; joining the name to it would give a path relative to the current
    // directory.
    return data.empty() ? data : data / L"Denko Maxidrall";
}

} // namespace platform::sys
