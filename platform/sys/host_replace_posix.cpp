// Replacing a file on POSIX hosts: every step goes through the directory's descriptor, and the
// new file holds an advisory lock until it is renamed or removed, so that another save's sweep
// of leftovers leaves it alone. Where the file system has no locks (NFS without its lock
// daemon, some FUSE file systems) a save goes on without, and a sweep takes only leftovers too
// old to be a save going on.

#include "platform/sys/host_replace.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/temp_name.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform::sys::detail {

namespace {

constexpr int TempAttempts = 100;
// Where nothing can be locked, a leftover unchanged this long is no save going on: a save
// writes its new file within moments.
constexpr std::time_t AbandonedAfter = 5 * 60;

[[noreturn]] void throw_errno(int err) {
    throw DosError(dos_code_from_errno(err));
}

// The new file's mode: a program named .EXE, .COM or .BAT may run; the umask applies.
mode_t new_file_mode(const std::string& name) {
    std::string ext = fs::path(name).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".exe" || ext == ".com" || ext == ".bat" ? 0777 : 0666;
}

void write_all(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw_errno(errno);
        if (n == 0) throw DosError(dos::DiskWriteError);
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
}

// The file system gives no locks at all: not one held by another.
bool no_locks_here(int err) {
    return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS;
}

// A leftover that no replacement holds any more (the lock went with the process that made it)
// is removed while we hold it, so that a save going on at the same time keeps its new file.
// Without locks, one unchanged for long is taken for abandoned.
void remove_if_abandoned(int dir_fd, const std::string& name, const struct stat& seen) {
    const int fd =
        ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino) {
        const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (locked || (no_locks_here(errno) && std::time(nullptr) - st.st_mtime > AbandonedAfter))
            ::unlinkat(dir_fd, name.c_str(), 0);
    }
    ::close(fd);
}

// Whether `name` in the directory is still the file open as `fd`.
bool still_named(int dir_fd, const std::string& name, int fd) {
    struct stat by_name {};
    struct stat by_fd {};
    return ::fstatat(dir_fd, name.c_str(), &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &by_fd) == 0 && by_name.st_dev == by_fd.st_dev &&
           by_name.st_ino == by_fd.st_ino;
}

} // namespace

int open_target_directory(const fs::path& host) {
    const int fd = ::open(host.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        throw DosError(err == ENOENT || err == ENOTDIR ? dos::PathNotFound
                                                       : dos_code_from_errno(err));
    }
    return fd;
}

std::optional<unsigned> check_target(int dir, const fs::path&, const std::string& name) {
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw_errno(errno);
    }
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)))
        throw DosError(dos::AccessDenied);
    if (!S_ISREG(st.st_mode)) return std::nullopt;
    return st.st_mode & 07777;
}

// Our own plain files, and our links as links.
void remove_leftovers(int dir, const fs::path&, const std::string& name) {
    const int fd = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(listing))
        if (is_temp_name_for(e->d_name, name)) names.emplace_back(e->d_name);
    ::closedir(listing);
    for (const std::string& leftover : names) {
        struct stat st {};
        if (::fstatat(dir, leftover.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            st.st_uid != ::geteuid())
            continue;
        if (S_ISLNK(st.st_mode))
            ::unlinkat(dir, leftover.c_str(), 0);
        else if (S_ISREG(st.st_mode))
            remove_if_abandoned(dir, leftover, st);
    }
}

// Locked at once: a sweep that took the new file in the moment before the lock costs a new
// name. A new file that cannot be used is removed at once.
NewFile create_new_file(int dir, const fs::path&, const std::string& name,
                        std::optional<unsigned> permissions) {
    for (int attempt = 0; attempt < TempAttempts; ++attempt) {
        NewFile f{temp_name_for(name)};
        f.fd = ::openat(dir, f.name.c_str(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                        new_file_mode(name));
        if (f.fd < 0 && errno == EEXIST) continue;
        if (f.fd < 0) throw_errno(errno);
        const bool locked = ::flock(f.fd, LOCK_EX | LOCK_NB) == 0 || no_locks_here(errno);
        if (!still_named(dir, f.name, f.fd)) {
            // A sweep has taken it: the name is no longer ours.
            ::close(f.fd);
            continue;
        }
        const auto discard = [&] {
            ::unlinkat(dir, f.name.c_str(), 0);
            ::close(f.fd);
        };
        if (!locked) {
            discard(); // a sweep holds it, and would remove it too
            continue;
        }
        // The old file's permissions carry over to its successor, and the lock outlasts the new
        // file's own descriptor, up to the rename.
        if ((permissions && ::fchmod(f.fd, static_cast<mode_t>(*permissions)) != 0) ||
            (f.hold = ::fcntl(f.fd, F_DUPFD_CLOEXEC, 0)) < 0) {
            const int err = errno;
            discard();
            throw_errno(err);
        }
        return f;
    }
    throw DosError(dos::AccessDenied);
}

void rename_new_file(int dir, const fs::path&, const std::string& temp, const std::string& name) {
    if (::renameat(dir, temp.c_str(), dir, name.c_str()) != 0) throw_errno(errno);
}

// A file system that cannot sync a directory (EINVAL) has nothing to bring to the disk there.
void sync_directory(int dir) {
    if (::fsync(dir) != 0 && errno != EINVAL) throw_errno(errno);
}

void remove_new_file(int dir, const fs::path&, const std::string& temp) noexcept {
    ::unlinkat(dir, temp.c_str(), 0);
}

bool rewrite_in_place(const fs::path& host, const std::string& name,
                      std::span<const std::byte> bytes) {
    const int dir = open_target_directory(host);
    struct stat st {};
    const bool only_the_file = ::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) &&
                               ::faccessat(dir, name.c_str(), W_OK, AT_EACCESS) == 0 &&
                               ::faccessat(dir, ".", W_OK, AT_EACCESS) != 0;
    const int fd =
        only_the_file
            ? ::openat(dir, name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)
            : -1;
    const int open_err = errno;
    ::close(dir);
    if (!only_the_file) return false;
    if (fd < 0) throw_errno(open_err == ELOOP ? EACCES : open_err);
    int err = 0;
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))
        err = EACCES;
    else if (::ftruncate(fd, 0) != 0)
        err = errno;
    if (err == 0) {
        try {
            write_all(fd, bytes);
        } catch (const DosError&) {
            ::close(fd);
            throw;
        }
        if (::fsync(fd) != 0 && errno != EINVAL) err = errno;
    }
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) throw_errno(err);
    return true;
}

} // namespace platform::sys::detail
