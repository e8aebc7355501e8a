/*
 * Implements the DOS-style files directly on POSIX descriptors. DOS paths are mapped to host paths
 * first, and failing system calls end as DosError. Opening and creating share one helper that
 * checks what was really opened; from then on a File owns the descriptor, and -1 marks it as
 * closed. The owner-write bit is tested explicitly throughout, because the kernel lets root write
 * regardless of it. Successful deletions and renames are announced through file_changed.
 */
#include "platform/sys/file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform::sys {
namespace fs = std::filesystem;
using detail::throw_host_error;

namespace {

// Reads errno itself, so it must directly follow the failed call.
[[noreturn]] void throw_errno() {
    throw DosError(dos_code_from_errno(errno));
}

bool is_program_name(const fs::path& host) {
    std::string ext = host.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".exe" || ext == ".com" || ext == ".bat";
}

// Opens without blocking on a pipe or device, then checks what was opened: only plain files
// are files, and write access needs the owner-write bit whoever we are.
int open_plain_file(const fs::path& host, int flags, bool for_writing) {
    // Without O_NONBLOCK, opening a pipe for reading would wait for a writer before its type could
    // be checked.
    const int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    int err = 0;
    // The check asks the descriptor, not the path, so it judges the very file that was opened even
    // if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode) || (for_writing && !(st.st_mode & S_IWUSR)))
        err = EACCES;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        // close() may overwrite errno, so the real cause is put back for the caller.
        errno = err;
        return -1;
    }
    return fd;
}

struct stat stat_or_throw(const fs::path& host) {
    struct stat st {};
    if (::stat(host.c_str(), &st) != 0) throw_host_error(errno, host);
    return st;
}

} // namespace

File File::open(const std::string& dos_path, Access access) {
    const fs::path host = to_host(dos_path);
    // No O_CREAT or O_TRUNC here: a missing file is an error, and an existing one keeps its
    // contents.
    const int flags = access == Access::Read    ? O_RDONLY
                      : access == Access::Write ? O_WRONLY
                                                : O_RDWR;
    const int fd = open_plain_file(host, flags, access != Access::Read);
    if (fd < 0) throw_host_error(errno, host);
    return File(fd);
}

File File::create(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    // The umask still applies: with 022 a new .exe gets 0755 and another file 0644.
    const mode_t mode = is_program_name(host) ? 0777 : 0666;
    // A new file is made exclusively; an existing one is checked before it is emptied, and a
    // link in its place is never followed, so no file elsewhere can be emptied through it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // O_EXCL makes the call fail with EEXIST when the name is taken, even by a dangling link.
        int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) return File(fd);
        if (errno != EEXIST) throw_host_error(errno, host);
        fd = open_plain_file(host, O_RDWR | O_NOFOLLOW, true);
        if (fd < 0) {
            if (errno == ENOENT) continue; // deleted in between: make it anew
            // O_NOFOLLOW reports a link as ELOOP, which is passed on as access denied.
            throw_host_error(errno == ELOOP ? EACCES : errno, host);
        }
        // The File takes the descriptor before the truncation, so a throw there still closes it.
        File f(fd);
        if (::ftruncate(fd, 0) != 0) throw_host_error(errno, host);
        return f;
    }
    // Reached when the name was taken and then gone again in all three attempts.
    throw DosError(dos::AccessDenied);
}

File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), written_(std::exchange(other.written_, false)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        written_ = std::exchange(other.written_, false);
    }
    return *this;
}

File::~File() {
    if (fd_ >= 0) ::close(fd_);
}

void File::require_open() const {
    if (fd_ < 0) throw DosError(dos::FileNotOpen);
}

std::size_t File::read(void* buffer, std::size_t n) {
    require_open();
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::read(fd_, p + done, n - done);
        // An interrupted call moved no bytes and is repeated; pieces already read stay counted in
        // `done`.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw_errno();
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    return done;
}

void File::read_exact(void* buffer, std::size_t n) {
    if (read(buffer, n) != n) throw DosError(dos::DiskReadError);
}

void File::write(const void* buffer, std::size_t n) {
    require_open();
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::write(fd_, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw_errno();
        // A write of 0 bytes would otherwise repeat forever, so it is treated as a full disk.
        if (r == 0) throw DosError(dos::DiskWriteError);
        done += static_cast<std::size_t>(r);
        written_ = true;
    }
}

void File::seek(std::int64_t position) {
    require_open();
    // A position past the end is accepted and does not change the size by itself; a negative one
    // makes lseek fail.
    if (::lseek(fd_, static_cast<off_t>(position), SEEK_SET) < 0) throw_errno();
}

std::int64_t File::size() const {
    require_open();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) throw_errno();
    return st.st_size;
}

void File::close() {
    require_open();
    // The members are cleared first, so the File is closed even if this throws, and the destructor
    // cannot close the number a second time.
    const int fd = std::exchange(fd_, -1);
    const bool flush = std::exchange(written_, false);
    int err = 0;
    // EINVAL means the descriptor does not support syncing, which is no loss of data.
    if (flush && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    // An earlier flush error takes precedence. After EINTR the close is not repeated, since the
    // descriptor may already be released and its number reused.
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    if (err != 0) throw DosError(dos_code_from_errno(err));
}

unsigned file_attributes(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    return detail::dos_attributes(stat_or_throw(host), host.filename().string());
}

void set_read_only(const std::string& dos_path, bool read_only) {
    const fs::path host = to_host(dos_path);
    const mode_t mode = stat_or_throw(host).st_mode & 07777;
    // 0664 becomes 0444 when made read-only and 0644 when made writable again: only the owner's
    // bit comes back.
    const mode_t wanted = read_only ? mode & ~mode_t{0222} : mode | S_IWUSR;
    if (wanted != mode && ::chmod(host.c_str(), wanted) != 0) throw_host_error(errno, host);
}

bool file_exists(const std::string& dos_path) noexcept {
    try {
        struct stat st {};
        // stat follows links, so a link to a plain file counts and a dangling one does not.
        return ::stat(to_host(dos_path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
    } catch (...) {
        return false;
    }
}

bool may_write(const std::string& dos_path) noexcept {
    try {
        const fs::path host = to_host(dos_path);
        struct stat st {};
        // access() also fails on a read-only medium, which the permission bits alone would not
        // show.
        if (::stat(host.c_str(), &st) != 0 || ::access(host.c_str(), W_OK) != 0) return false;
        return S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR));
    } catch (...) {
        return false;
    }
}

void delete_file(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    struct stat st {};
    // lstat looks at the link itself, so a link passes the check below and unlink removes it, not
    // its target.
    if (::lstat(host.c_str(), &st) != 0) throw_host_error(errno, host);
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)))
        throw DosError(dos::AccessDenied);
    if (::unlink(host.c_str()) != 0) throw_host_error(errno, host);
    detail::file_changed(host);
}

void rename_file(const std::string& from_dos, const std::string& to_dos) {
    const fs::path from = to_host(from_dos);
    const fs::path to = to_host(to_dos);
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) throw_host_error(errno, from);
    // A target that does not exist makes stat fail, and the rename goes ahead.
    if (::stat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        throw DosError(dos::AccessDenied);
    if (::rename(from.c_str(), to.c_str()) != 0) throw_host_error(errno, to);
    detail::file_changed(to);
}

} // namespace platform::sys
