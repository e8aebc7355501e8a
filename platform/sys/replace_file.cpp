#include "platform/sys/replace_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// ".NAME.3f9a0c1e": hidden beside its target, and unguessable.
std::string temp_name(const std::string& target) {
    static std::random_device random;
    static const char digits[] = "0123456789abcdef";
    std::uint32_t r = random();
    std::string name = "." + target + ".";
    for (int i = 0; i < 8; ++i, r >>= 4) name += digits[r & 0xF];
    return name;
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

} // namespace

FileReplacement::FileReplacement(int dir_fd, fs::path host, std::string target, std::string temp,
                                 File file)
    : dir_fd_(dir_fd), host_(std::move(host)), target_(std::move(target)), temp_(std::move(temp)),
      file_(std::move(file)) {}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : dir_fd_(std::exchange(other.dir_fd_, -1)), host_(std::move(other.host_)),
      target_(std::move(other.target_)), temp_(std::move(other.temp_)),
      file_(std::move(other.file_)), done_(std::exchange(other.done_, true)) {}

FileReplacement FileReplacement::begin(const std::string& dos_path) {
    Place p = open_directory(dos_path);
    try {
        const auto old = existing_target(p);
        const mode_t mode = new_file_mode(p.name);
        for (int attempt = 0; attempt < TempAttempts; ++attempt) {
            std::string temp = temp_name(p.name);
            const int fd =
                ::openat(p.dir_fd, temp.c_str(),
                         O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
            if (fd < 0 && errno == EEXIST) continue;
            if (fd < 0) throw_errno(errno);
            FileReplacement r(p.dir_fd, p.host, p.name, std::move(temp), File(fd));
            p.dir_fd = -1; // the replacement holds it now
            // The old file's permissions carry over to its successor.
            if (old && S_ISREG(old->st_mode)) ::fchmod(fd, old->st_mode & 07777);
            return r;
        }
        throw DosError(dos::AccessDenied);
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
