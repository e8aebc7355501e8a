#pragma once
// An advisory lock that programs sharing a data file take turns with, so that two games
// entering a result at once read, change and write the file one after the other. It binds only
// the programs that take it, and is held by the taker from construction to destruction.
//
// On the desktop the lock is the file's directory's (flock): the file itself is replaced by a
// rename, which a lock on the file would not outlive. A backend whose files live in a store of
// their own (the page: Web Locks and the browser's storage) keeps the same promise: once the
// lock is held, the file reads as the last holder left it.

#include <string>
#include <utility>

namespace platform::sys {

class FileLock {
  public:
    // Waits until no other program holds the lock of the file at `dos_path` (which need not
    // exist), then holds it. Where the host has no lock to give there (no such directory, a
    // file system without locks), nothing is held and the caller goes on alone.
    explicit FileLock(const std::string& dos_path);
    ~FileLock();
    FileLock(FileLock&& other) noexcept : handle_(std::exchange(other.handle_, -1)) {}
    FileLock& operator=(FileLock&&) = delete;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const noexcept { return handle_ >= 0; }

  private:
    int handle_ = -1; // the host's token of the held lock
};

} // namespace platform::sys
