/*
 * Defines flock, fchmod and fsync for the test program; each consults the one shared HostFaults,
 * then fails with the errno set there or enters the kernel.
 */
#include "tests/platform/sys/host_faults.h"

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform::sys::test {

HostFaults& host_faults() {
    static HostFaults faults;
    return faults;
}

} // namespace platform::sys::test

namespace {

using platform::sys::test::host_faults;

int failed(int error) {
    errno = error;
    return -1;
}

} // namespace

extern "C" int flock(int fd, int operation) noexcept {
    auto& f = host_faults();
    if (f.flock_error != 0 && f.flock_failures != 0) {
        // A count of 2 fails two calls and stops at 0; a negative count is left untouched.
        if (f.flock_failures > 0) --f.flock_failures;
        return failed(f.flock_error);
    }
    // Goes through syscall because calling flock here would re-enter this function.
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept {
    if (host_faults().fchmod_error != 0) return failed(host_faults().fchmod_error);
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int fsync(int fd) {
    struct stat st {};
    // Regular files still sync while the fault is set.
    if (host_faults().directory_fsync_error != 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        return failed(host_faults().directory_fsync_error);
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
