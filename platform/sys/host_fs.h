#pragma once
// Internal: what the DOS services ask of the host's file system and process, each host in a
// file of its own (host_fs_posix.cpp on POSIX hosts, host_fs_win32.cpp on Windows). Host paths meet
// text only through host_path and host_text (paths.h), which speak UTF-8 on every host.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::sys::detail {

namespace fs = std::filesystem;

// Tells the backend's file store (host::set_file_change_hook) that the file at `host` was put in
// place or removed; DiskWriteError when the store cannot follow.
void file_changed(const fs::path& host);

// A plain file or a directory, as a directory search reports it.
struct HostEntry {
    unsigned attributes = 0; // attr:: bits
    std::int64_t size = 0;   // 0 for a directory
};
// The entry at `p`, named `name` in its directory; nothing for a missing entry or one that is
// neither a plain file nor a directory.
std::optional<HostEntry> host_entry(const fs::path& p, std::string_view name);
// The names in a directory, without "." and ".."; DosError when it cannot be read
// (PathNotFound when it is missing).
std::vector<std::string> host_names_in(const fs::path& dir);
// How `name` is spelt in `dir` on the host: the name itself when it exists as given, else one
// that differs in case only where the host tells case apart; nothing when there is none.
std::optional<std::string> host_spelling(const fs::path& dir, const std::string& name);
bool host_directory_exists(const fs::path& p);
// Creates one directory: DosError PathNotFound when its parent is missing, AccessDenied when
// the name exists or the medium is read-only.
void host_make_directory(const fs::path& p);
// Free bytes for the user on the file system holding `p`; -1 when it cannot be asked.
std::int64_t host_free_space(const fs::path& p);

// The drives the host has of itself, before the platform settings DNK_DRIVE_<letter>.
using DriveTable = std::array<std::optional<fs::path>, 26>;
DriveTable host_drives();
// The process's environment as (name, value) pairs.
std::vector<std::pair<std::string, std::string>> host_environment();
// Whether two names within host paths name the same entry (without regard to case where the
// host ignores it).
bool same_host_name(const fs::path& a, const fs::path& b);

} // namespace platform::sys::detail
