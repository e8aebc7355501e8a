// Files on POSIX hosts. The read-only attribute is the missing owner-write bit, honoured for
// every user, root included.

#include "platform/sys/host_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sys::detail {

namespace {

[[noreturn]] void throw_errno() {
    throw DosError(dos_code_from_errno(errno));
}

bool is_program_name(const fs::path& host) {
    std::string ext = host.extension().string();
    // tolower is undefined for negative values, so each byte goes through unsigned char.
    // "SETUP.EXE" counts as a program just as "setup.exe" does.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext == ".exe" || ext == ".com" || ext == ".bat";
}

// Opens without blocking on a pipe or device, then checks what was opened: only plain files
// are files, and write access needs the owner-write bit whoever we are.
int open_plain_file(const fs::path& host, int flags, bool for_writing) {
    // O_NOCTTY keeps a terminal under this name from becoming the controlling one; O_CLOEXEC keeps
    // the descriptor out of programs started by exec.
    const int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    int err = 0;
    // The checks ask the descriptor, not the name, so they hold for the very file that was opened
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0)
        err = errno;
    else if (!S_ISREG(st.st_mode) || (for_writing && !(st.st_mode & S_IWUSR)))
        err = EACCES;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        err = errno;
    if (err != 0) {
        ::close(fd);
        // close may change errno, and callers read the cause from errno after -1, so it is put
        // back last.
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

int open_host_file(const fs::path& host, Access access) {
    const int flags = access == Access::Read    ? O_RDONLY
                      : access == Access::Write ? O_WRONLY
                                                : O_RDWR;
    const int fd = open_plain_file(host, flags, access != Access::Read);
    if (fd < 0) throw_host_error(errno, host);
    return fd;
}

int create_host_file(const fs::path& host) {
    // The umask narrows these: with 022 a new "tool.exe" gets 0755 and "a.txt" 0644. An existing
    // file that is emptied keeps its own mode.
    const mode_t mode = is_program_name(host) ? 0777 : 0666;
    // A new file is made exclusively; an existing one is checked before it is emptied, and a
    // link in its place is never followed, so no file elsewhere can be emptied through it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0) return fd;
        if (errno != EEXIST) throw_host_error(errno, host);
        fd = open_plain_file(host, O_RDWR | O_NOFOLLOW, true);
        if (fd < 0) {
            // The loop is bounded, so a name that keeps appearing and vanishing ends in
            // AccessDenied after three rounds.
            if (errno == ENOENT) continue; // deleted in between: make it anew
            // O_NOFOLLOW reports a link at the final name as ELOOP; as EACCES it is refused like a
            // read-only file.
            throw_host_error(errno == ELOOP ? EACCES : errno, host);
        }
        if (::ftruncate(fd, 0) != 0) {
            const int err = errno;
            ::close(fd);
            throw_host_error(err, host);
        }
        return fd;
    }
    throw DosError(dos::AccessDenied);
}

std::size_t read_some(int fd, void* buffer, std::size_t n) {
    for (;;) {
        const ssize_t r = ::read(fd, buffer, n);
        if (r >= 0) return static_cast<std::size_t>(r);
        // EINTR means a signal came before any byte moved, so repeating the call loses nothing. A
        // short count is a normal result and goes back to the caller.
        if (errno != EINTR) throw_errno();
    }
}

std::size_t write_some(int fd, const void* buffer, std::size_t n) {
    for (;;) {
        const ssize_t r = ::write(fd, buffer, n);
        if (r >= 0) return static_cast<std::size_t>(r);
        if (errno != EINTR) throw_errno();
    }
}

void seek_to(int fd, std::int64_t position) {
    if (::lseek(fd, static_cast<off_t>(position), SEEK_SET) < 0) throw_errno();
}

std::int64_t size_of(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) throw_errno();
    return st.st_size;
}

int close_descriptor(int fd, bool flush) noexcept {
    int err = 0;
    // EINVAL says that this kind of file cannot be synced, not that data was lost, so it is no
    // failure.
    if (flush && ::fsync(fd) != 0 && errno != EINVAL) err = errno;
    // The close runs even after a failed flush, so the descriptor is not leaked, and the earlier
    // error wins. EINTR is not retried: Linux has already released the number, which another open
    // may have taken.
    if (::close(fd) != 0 && err == 0 && errno != EINTR) err = errno;
    return err == 0 ? 0 : dos_code_from_errno(err);
}

unsigned host_attributes(const fs::path& host) {
    return dos_attributes(stat_or_throw(host), host.filename().string());
}

void set_host_read_only(const fs::path& host, bool read_only) {
    const mode_t mode = stat_or_throw(host).st_mode & 07777;
    // Setting takes the write bit from owner, group and others, but clearing gives it back to the
    // owner alone: 0664 becomes 0444, then 0644.
    const mode_t wanted = read_only ? mode & ~mode_t{0222} : mode | S_IWUSR;
    if (wanted != mode && ::chmod(host.c_str(), wanted) != 0) throw_host_error(errno, host);
}

bool host_file_exists(const fs::path& host) {
    struct stat st {};
    return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool host_may_write(const fs::path& host) {
    struct stat st {};
    // access succeeds for root whatever the write bits say, so the owner-write bit of a plain file
    // is tested separately below.
    if (::stat(host.c_str(), &st) != 0 || ::access(host.c_str(), W_OK) != 0) return false;
    return S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR));
}

void delete_host_file(const fs::path& host) {
    struct stat st {};
    // lstat sees a link itself, so a link can be deleted whatever the mode of its target, and even
    // when the target is gone.
    if (::lstat(host.c_str(), &st) != 0) throw_host_error(errno, host);
    // unlink asks only for rights on the directory and would remove a read-only file, so the
    // attribute is enforced here.
    if (S_ISDIR(st.st_mode) || (S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR)))
        throw DosError(dos::AccessDenied);
    if (::unlink(host.c_str()) != 0) throw_host_error(errno, host);
}

void rename_host_file(const fs::path& from, const fs::path& to) {
    struct stat st {};
    if (::lstat(from.c_str(), &st) != 0) throw_host_error(errno, from);
    // rename replaces an existing target without looking at its mode, so a read-only one is
    // refused first. A missing target passes.
    if (::stat(to.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        throw DosError(dos::AccessDenied);
    // The source was found above, so the error is judged by the target: ENOENT with no target
    // directory gives PathNotFound.
    if (::rename(from.c_str(), to.c_str()) != 0) throw_host_error(errno, to);
}

} // namespace platform::sys::detail
