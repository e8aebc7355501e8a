#include "platform/sys/replace_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host.h"
#include "platform/sys/paths.h"
#include "platform/sys/temp_name.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform::sys {
namespace fs = std::filesystem;

namespace {

constexpr int TempAttempts = 100;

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

struct Place {
    int dir_fd = -1; // owned by the caller
    std::string name;
    fs::path host;
};

Place open_directory(const std::string& dos_path) {
    Place p;
    p.host = to_host(dos_path);
    p.name = p.host.filename().string();
    if (p.name.empty() || p.name == "." || p.name == "..") throw DosError(dos::PathNotFound);
    p.dir_fd = ::open(p.host.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (p.dir_fd < 0) {
        const int err = errno;
        throw DosError(err == ENOENT || err == ENOTDIR ? dos::PathNotFound
                                                       : dos_code_from_errno(err));
    }
    return p;
}

// What stands at the target's name now, without following a link: nothing, or a file that
// may be replaced. A read-only file or a directory is AccessDenied.
std::optional<struct stat> existing_target(const Place& p) {
    struct stat st {};
    if (::fstatat(p.dir_fd, p.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw_errno(errno);
    }
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)))
        throw DosError(dos::AccessDenied);
    return st;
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

// The existing plain file, rewritten where it lies; it is never reached through a link.
void rewrite_in_place(const Place& p, std::span<const std::byte> bytes) {
    const int fd = ::openat(p.dir_fd, p.name.c_str(),
                            O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) throw_errno(errno == ELOOP ? EACCES : errno);
    int err = 0;
    struct stat st {};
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
}

// A leftover that no replacement holds any more (the lock went with the process that made it)
// is removed while we hold it, so that a save going on at the same time keeps its new file.
void remove_if_abandoned(int dir_fd, const std::string& name, const struct stat& seen) {
    const int fd =
        ::openat(dir_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_dev == seen.st_dev && st.st_ino == seen.st_ino &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(dir_fd, name.c_str(), 0);
    ::close(fd);
}

// What killed replacements of `target` left in the directory: our own plain files, and our
// links as links. Whatever cannot be removed stays for a later save.
void remove_leftovers(int dir_fd, const std::string& target) {
    const int fd = ::openat(dir_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* dir = ::fdopendir(fd);
    if (dir == nullptr) {
        ::close(fd);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir))
        if (detail::is_temp_name_for(e->d_name, target)) names.emplace_back(e->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        struct stat st {};
        if (::fstatat(dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            st.st_uid != ::geteuid())
            continue;
        if (S_ISLNK(st.st_mode))
            ::unlinkat(dir_fd, name.c_str(), 0);
        else if (S_ISREG(st.st_mode))
            remove_if_abandoned(dir_fd, name, st);
    }
}

// Whether `name` in the directory is still the file open as `fd`.
bool still_named(int dir_fd, const std::string& name, int fd) {
    struct stat by_name {};
    struct stat by_fd {};
    return ::fstatat(dir_fd, name.c_str(), &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(fd, &by_fd) == 0 && by_name.st_dev == by_fd.st_dev &&
           by_name.st_ino == by_fd.st_ino;
}

struct HeldFile {
    std::string name;
    int fd = -1;
};

// The new file, created exclusively under a fresh name and locked, so that another save's
// sweep leaves it alone; a sweep that took it in the moment before the lock costs a new name.
HeldFile create_held(const Place& p, mode_t mode) {
    for (int attempt = 0; attempt < TempAttempts; ++attempt) {
        HeldFile f{detail::temp_name_for(p.name)};
        f.fd = ::openat(p.dir_fd, f.name.c_str(),
                        O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (f.fd < 0 && errno == EEXIST) continue;
        if (f.fd < 0) throw_errno(errno);
        if (::flock(f.fd, LOCK_EX | LOCK_NB) == 0 && still_named(p.dir_fd, f.name, f.fd)) return f;
        ::close(f.fd);
    }
    throw DosError(dos::AccessDenied);
}

} // namespace

FileReplacement::FileReplacement(int dir_fd, fs::path host, std::string target, std::string temp,
                                 File file)
    : dir_fd_(dir_fd), host_(std::move(host)), target_(std::move(target)), temp_(std::move(temp)),
      file_(std::move(file)) {}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : dir_fd_(std::exchange(other.dir_fd_, -1)), hold_fd_(std::exchange(other.hold_fd_, -1)),
      host_(std::move(other.host_)), target_(std::move(other.target_)),
      temp_(std::move(other.temp_)), file_(std::move(other.file_)),
      done_(std::exchange(other.done_, true)) {}

FileReplacement FileReplacement::begin(const std::string& dos_path) {
    Place p = open_directory(dos_path);
    try {
        const auto old = existing_target(p);
        remove_leftovers(p.dir_fd, p.name);
        HeldFile f = create_held(p, new_file_mode(p.name));
        // The old file's permissions carry over to its successor.
        if (old && S_ISREG(old->st_mode)) ::fchmod(f.fd, old->st_mode & 07777);
        FileReplacement r(p.dir_fd, p.host, p.name, std::move(f.name), File(f.fd));
        p.dir_fd = -1; // the replacement holds it now
        // The lock outlasts the new file's own handle, up to the rename.
        r.hold_fd_ = ::fcntl(f.fd, F_DUPFD_CLOEXEC, 0);
        if (r.hold_fd_ < 0) throw_errno(errno);
        return r;
    } catch (...) {
        if (p.dir_fd >= 0) ::close(p.dir_fd);
        throw;
    }
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() noexcept {
    if (!done_) {
        done_ = true;
        ::unlinkat(dir_fd_, temp_.c_str(), 0);
    }
    if (hold_fd_ >= 0) ::close(std::exchange(hold_fd_, -1));
    if (dir_fd_ >= 0) ::close(std::exchange(dir_fd_, -1));
}

void FileReplacement::commit() {
    if (done_) throw DosError(dos::FileNotOpen);
    try {
        file_.close();
        if (::renameat(dir_fd_, temp_.c_str(), dir_fd_, target_.c_str()) != 0) throw_errno(errno);
    } catch (...) {
        discard();
        throw;
    }
    done_ = true;
    // The rename itself reaches the disk with the directory.
    ::fsync(dir_fd_);
    discard();
    detail::file_changed(host_);
}

void replace_file(const std::string& dos_path, std::span<const std::byte> bytes) {
    std::optional<FileReplacement> r;
    try {
        r.emplace(FileReplacement::begin(dos_path));
    } catch (const DosError& e) {
        if (e.code() != dos::AccessDenied) throw;
        // A directory that takes no new file, with a writable file in it.
        Place p = open_directory(dos_path);
        try {
            struct stat st {};
            const bool writable_file =
                ::fstatat(p.dir_fd, p.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) &&
                ::faccessat(p.dir_fd, p.name.c_str(), W_OK, AT_EACCESS) == 0 &&
                ::faccessat(p.dir_fd, ".", W_OK, AT_EACCESS) != 0;
            if (!writable_file) throw;
            rewrite_in_place(p, bytes);
            detail::file_changed(p.host);
        } catch (...) {
            ::close(p.dir_fd);
            throw;
        }
        ::close(p.dir_fd);
        return;
    }
    r->file().write(bytes.data(), bytes.size());
    r->commit();
}

} // namespace platform::sys
