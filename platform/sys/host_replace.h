#pragma once
// Internal: what FileReplacement and replace_file ask of the host, each host in a file of its
// own (host_replace_posix.cpp, host_replace_win32.cpp). The target's directory is held as a
// descriptor (host_file.h) from the start of a replacement to its end; `host` is the target's
// host path and `name` its name in that directory. Every failure throws DosError.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform::sys::detail {

namespace fs = std::filesystem;

// The directory of the target, held so that nobody can swap it meanwhile; PathNotFound when it
// is missing or no directory.
int open_target_directory(const fs::path& host);

// What stands at the target's name now, not followed if it is a link, must be nothing or an
// entry that may be replaced: a read-only file or a directory is AccessDenied. The permissions
// that the file's successor takes over, where the host keeps such.
std::optional<unsigned> check_target(int dir, const fs::path& host, const std::string& name);

// What killed replacements of the target left beside it, each removed only while nobody holds
// it (a save going on at the same time keeps its new file), or, where the file system has no
// locks, once it has not changed for some minutes; what cannot be removed stays.
void remove_leftovers(int dir, const fs::path& host, const std::string& name);

struct NewFile {
    std::string name; // in the directory
    int fd = -1;      // open for writing
    int hold = -1;    // keeps the new file from others' sweeps until it is renamed or removed
};
// The new file beside the target under a fresh name, created exclusively and never through a
// link, with the permissions given (or the host's own for a new file). One that cannot be used
// is removed at once.
NewFile create_new_file(int dir, const fs::path& host, const std::string& name,
                        std::optional<unsigned> permissions);

// Renames the new file `temp` over the target.
void rename_new_file(int dir, const fs::path& host, const std::string& temp,
                     const std::string& name);
// Brings a rename in the directory to the disk, where the host needs that asked; DosError
// when the disk did not take it.
void sync_directory(int dir);
void remove_new_file(int dir, const fs::path& host, const std::string& temp) noexcept;

// Where the directory takes no new file but the plain file in it may be written (a shared
// installation), rewrites the file in place, never reached through a link: emptied, written and
// synced. False, with nothing done, where that is not so.
bool rewrite_in_place(const fs::path& host, const std::string& name,
                      std::span<const std::byte> bytes);

} // namespace platform::sys::detail
