#pragma once
// The host's list of installed programs, from which the user removes one (on Windows the Apps
// list: the user's own Uninstall key), and the folder of the host's menu where programs keep
// their folders and shortcuts. POSIX hosts keep neither: there the menu entries are the
// program manager's own files. The platform knows no program: the caller names the entry.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sys {

// Paths and the command line as the host names them (UTF-8).
struct AppEntry {
    std::string name; // what the list shows
    std::string version;
    std::string publisher;
    std::string location;          // the installed folder
    std::string icon;              // the program whose icon the list shows
    std::string uninstall_command; // the command line that removes the installation
    std::uint64_t size = 0;        // bytes installed

    bool operator==(const AppEntry&) const = default;
};

// Whether this host keeps such a list.
bool app_list_available();

// Adds the entry under `key`, or replaces the one there. Throws DosError when it cannot, and
// InvalidFunction where the host keeps no list.
void register_app(std::string_view key, const AppEntry& entry);

// The entry under `key` as the list holds it (its size rounded up to whole KiB), if any.
std::optional<AppEntry> registered_app(std::string_view key);

// Removes the entry under `key`; one that is not there is no error. Throws DosError when it
// cannot.
void unregister_app(std::string_view key);

// The folder that holds the programs' folders and shortcuts of the host's menu (on Windows
// the user's Start menu programs); empty where the host has none.
std::filesystem::path menu_programs_directory();

} // namespace platform::sys
