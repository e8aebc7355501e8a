#pragma once
// Internal, Windows only: Win32 handles that close themselves, and Win32 errors seen through
// DOS eyes. Win32 kept the DOS error numbers, so most codes pass as they are.

#include <filesystem>
#include <utility>
#include <vector>
#include <windows.h>

namespace platform::sys::win32 {

class UniqueHandle {
  public:
    UniqueHandle() = default;
    // Takes INVALID_HANDLE_VALUE and null alike as "no handle".
    explicit UniqueHandle(HANDLE h) noexcept : h_(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    UniqueHandle(UniqueHandle&& other) noexcept : h_(std::exchange(other.h_, nullptr)) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        if (this != &other) reset(std::exchange(other.h_, nullptr));
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { reset(); }

    HANDLE get() const noexcept { return h_; }
    explicit operator bool() const noexcept { return h_ != nullptr; }
    HANDLE release() noexcept { return std::exchange(h_, nullptr); }
    void reset(HANDLE h = nullptr) noexcept {
        if (h_) ::CloseHandle(h_);
        h_ = h == INVALID_HANDLE_VALUE ? nullptr : h;
    }

  private:
    HANDLE h_ = nullptr;
};

// A C run-time descriptor owning the handle, as File keeps its files; TooManyOpenFiles when the
// run-time library has no descriptor left (the handle is closed then).
int adopt_handle(UniqueHandle handle);
// The handle behind such a descriptor.
HANDLE handle_of(int fd) noexcept;

// Whether this user may write the file, or create files in the directory, at `p`: the access
// its security allows this process, the medium (a read-only volume), and for a file its
// read-only attribute.
bool may_write(const std::filesystem::path& p);

// The user a process runs as, as the bytes of a SID; none when it cannot be told.
std::vector<unsigned char> process_user(HANDLE process);
// This process's user, told once.
const std::vector<unsigned char>& this_user();
// Whether this user owns the file or directory open as `h`.
bool owned_by_this_user(HANDLE h);

// The DOS code nearest to a Win32 error.
int dos_code_from_win32(DWORD err);
// Throws DosError for GetLastError().
[[noreturn]] void throw_last_error();

} // namespace platform::sys::win32
