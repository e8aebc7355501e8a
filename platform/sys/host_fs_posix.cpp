// The host's file system and process on POSIX hosts.

#include "platform/sys/host_fs.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/dos_name.h"
#include "platform/sys/host.h"
#include "platform/sys/paths.h"
#include "platform/sys/user_dirs.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

extern char** environ;

namespace platform::sys {

namespace fs = std::filesystem;

// Host paths are bytes, and the program's text is UTF-8.
fs::path host_path(std::string_view utf8) {
    return fs::path(std::string(utf8));
}

std::string host_text(const fs::path& p) {
    return p.native();
}

std::optional<fs::path> executable_path() {
    std::error_code ec;
    // This link is provided by Linux's /proc; where it cannot be read, the error code yields
    // nothing instead of an exception.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return exe;
}

namespace detail {

std::optional<HostEntry> host_entry(const fs::path& p, std::string_view name) {
    struct stat st {};
    // stat follows links, so a link is reported with its target's type, size and mode, and a
    // dangling one counts as missing.
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return std::nullopt;
    return HostEntry{dos_attributes(st, name),
                     S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size)};
}

std::vector<std::string> host_names_in(const fs::path& dir) {
    DIR* d = ::opendir(dir.c_str());
    // What is missing here is itself a directory, so ENOENT becomes PathNotFound directly, without
    // the parent probe of dos_code_for.
    if (!d) throw DosError(errno == ENOENT ? dos::PathNotFound : dos_code_from_errno(errno));
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        // The view points into readdir's own buffer, which the next call may overwrite, so the
        // name is copied into the list.
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

// The exact name first, then one that differs in case only (the first in byte order, so that
// the choice never changes).
std::optional<std::string> host_spelling(const fs::path& dir, const std::string& name) {
    struct stat st {};
    // lstat lets a dangling link count as existing under the given name.
    if (::lstat((dir / name).c_str(), &st) == 0) return name;
    DIR* d = ::opendir(dir.c_str());
    if (!d) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view candidate = e->d_name;
        if (candidate == "." || candidate == "..") continue;
        // Keeping the smallest makes the result independent of readdir's order: for "readme.txt"
        // with "Readme.txt" and "README.TXT" present, "README.TXT" wins because 'E' (69) sorts
        // before 'e' (101).
        if (same_name(candidate, name) && (!found || candidate < *found))
            found = std::string(candidate);
    }
    ::closedir(d);
    return found;
}

bool host_directory_exists(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void host_make_directory(const fs::path& p) {
    if (::mkdir(p.c_str(), 0777) == 0) return;
    throw DosError(errno == ENOENT ? dos::PathNotFound : dos_code_from_errno(errno));
}

std::int64_t host_free_space(const fs::path& p) {
    struct statvfs fs_info {};
    if (::statvfs(p.c_str(), &fs_info) != 0) return -1;
    // f_bavail leaves out blocks reserved for privileged users and counts in units of f_frsize:
    // 1000 blocks of 4096 bytes give 4096000.
    return static_cast<std::int64_t>(fs_info.f_bavail) *
           static_cast<std::int64_t>(fs_info.f_frsize);
}

// C: is the home directory, Z: the root.
DriveTable host_drives() {
    DriveTable t;
    // Without a home directory slot 2 stays empty and there is no C: from the host; Z:, slot 25,
    // is set regardless.
    if (auto home = home_directory()) t['C' - 'A'] = *home;
    t['Z' - 'A'] = fs::path("/");
    return t;
}

std::vector<std::pair<std::string, std::string>> host_environment() {
    std::vector<std::pair<std::string, std::string>> entries;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view entry = *e;
        // The first '=' splits, so "A=b=c" gives "A" and "b=c"; an entry without one is dropped.
        const auto eq = entry.find('=');
        if (eq != std::string_view::npos)
            entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    }
    return entries;
}

bool same_host_name(const fs::path& a, const fs::path& b) {
    // Paths compare element by element, so "a//b" equals "a/b", but case counts.
    return a == b;
}

} // namespace detail
} // namespace platform::sys
