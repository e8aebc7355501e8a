#pragma once
// Faults of the host's file calls, for a test program on a POSIX host: the program's own flock,
// fchmod and fsync (host_faults.cpp) stand in for the C library's, as a program's definitions
// come before a library's, and fail as the test asks; otherwise they make the system call.

#include <utility>

namespace platform::sys::test {

struct HostFaults {
    int flock_error = 0;     // flock fails with this errno (0: it works)...
    int flock_failures = -1; // ...this many times, then works again; -1 for ever
    int fchmod_error = 0;
    int directory_fsync_error = 0; // fsync of a directory fails with this
};

// The faults in force; a child process inherits them.
HostFaults& host_faults();

// The faults given, for as long as it lives.
class Faults {
  public:
    explicit Faults(HostFaults faults) : before_(std::exchange(host_faults(), faults)) {}
    ~Faults() { host_faults() = before_; }
    Faults(const Faults&) = delete;
    Faults& operator=(const Faults&) = delete;

  private:
    HostFaults before_;
};

} // namespace platform::sys::test
