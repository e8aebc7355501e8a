/*
 * Takes an exclusive flock on the directory holding the file and keeps the open descriptor as its
 * token until destruction. A failure on the way leaves the handle at -1.
 */
#include "platform/sys/file_lock.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform::sys {

FileLock::FileLock(const std::string& dos_path) {
    std::filesystem::path directory;
    try {
        directory = to_host(dos_path).parent_path();
    } catch (const DosError&) {
        return;
    }
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    int r = 0;
    // A signal can interrupt the wait, which then starts again.
    do {
        r = ::flock(fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
        ::close(fd);
        return;
    }
    handle_ = fd;
}

FileLock::~FileLock() {
    // Closing the directory releases its lock.
    if (handle_ >= 0) ::close(handle_);
}

} // namespace platform::sys
