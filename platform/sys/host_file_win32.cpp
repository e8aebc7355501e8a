// Files on Windows, through the Win32 API; a descriptor of the C run-time library owns each
// Win32 handle. The read-only attribute is the file's own; files are shared for reading,
// writing and deleting, as on POSIX hosts, where nothing locks a file that is open.

#include "platform/sys/host_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/win32.h"

#include <algorithm>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <utility>

namespace platform::sys {
namespace fs = std::filesystem;
using win32::handle_of;
using win32::throw_last_error;
using win32::UniqueHandle;

namespace {

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
constexpr DWORD Chunk = 1u << 30; // the most one call moves

// Only files on a disk are files: no console, pipe or other device under a file's name. Write
// access needs a file without the read-only attribute, told explicitly: a system that maps the
// attribute onto permissions of its own may let a privileged user write anyway.
void require_disk_file(HANDLE h, bool follow_links, bool for_writing) {
    BY_HANDLE_FILE_INFORMATION info{};
    const DWORD refused = FILE_ATTRIBUTE_DIRECTORY |
                          (follow_links ? 0 : FILE_ATTRIBUTE_REPARSE_POINT) |
                          (for_writing ? FILE_ATTRIBUTE_READONLY : 0);
    if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & refused))
        throw DosError(dos::AccessDenied);
}

DWORD attributes_or_throw(const fs::path& host) {
    const DWORD a = ::GetFileAttributesW(host.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) throw_last_error();
    return a;
}

} // namespace

int win32::adopt_handle(UniqueHandle handle) {
    const int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(handle.get()), _O_BINARY);
    if (fd < 0) throw DosError(dos::TooManyOpenFiles);
    handle.release();
    return fd;
}

HANDLE win32::handle_of(int fd) noexcept {
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// A directory is asked by making a file in it that vanishes when closed: only that answers for
// everything that may stand in the way (the security, the medium, guarded folders).
bool win32::may_write(const fs::path& p) {
    const DWORD a = ::GetFileAttributesW(p.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) return false;
    if (!(a & FILE_ATTRIBUTE_DIRECTORY)) {
        if (a & FILE_ATTRIBUTE_READONLY) return false;
        UniqueHandle h(::CreateFileW(p.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        return static_cast<bool>(h);
    }
    static std::random_device random;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const fs::path probe = p / (L".dnk-probe-" + std::to_wstring(random()));
        UniqueHandle h(::CreateFileW(
            probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
        if (h) return true;
        if (::GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

namespace detail {

int open_host_file(const fs::path& host, Access access) {
    const DWORD rights = access == Access::Read    ? GENERIC_READ
                         : access == Access::Write ? GENERIC_WRITE
                                                   : GENERIC_READ | GENERIC_WRITE;
    UniqueHandle h(::CreateFileW(host.c_str(), rights, ShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h) throw_last_error();
    require_disk_file(h.get(), true, access != Access::Read);
    return win32::adopt_handle(std::move(h));
}

// A new file is made exclusively; an existing one is checked before it is emptied, and a link
// in its place is never followed, so no file elsewhere can be emptied through it.
int create_host_file(const fs::path& host) {
    constexpr DWORD rights = GENERIC_READ | GENERIC_WRITE;
    for (int attempt = 0; attempt < 3; ++attempt) {
        UniqueHandle h(::CreateFileW(host.c_str(), rights, ShareAll, nullptr, CREATE_NEW,
                                     FILE_ATTRIBUTE_NORMAL, nullptr));
        if (h) {
            require_disk_file(h.get(), false, true); // a device's name opens the device
            return win32::adopt_handle(std::move(h));
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) throw_last_error();
        h.reset(::CreateFileW(host.c_str(), rights, ShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
        if (!h) {
            if (::GetLastError() == ERROR_FILE_NOT_FOUND) continue; // deleted in between
            throw_last_error();
        }
        require_disk_file(h.get(), false, true);
        if (!::SetEndOfFile(h.get())) throw_last_error();
        return win32::adopt_handle(std::move(h));
    }
    throw DosError(dos::AccessDenied);
}

std::size_t read_some(int fd, void* buffer, std::size_t n) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(n, Chunk));
    if (!::ReadFile(handle_of(fd), buffer, want, &got, nullptr)) {
        if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
        throw_last_error();
    }
    return got;
}

std::size_t write_some(int fd, const void* buffer, std::size_t n) {
    DWORD put = 0;
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(n, Chunk));
    if (!::WriteFile(handle_of(fd), buffer, want, &put, nullptr)) throw_last_error();
    return put;
}

void seek_to(int fd, std::int64_t position) {
    LARGE_INTEGER to{};
    to.QuadPart = position;
    if (!::SetFilePointerEx(handle_of(fd), to, nullptr, FILE_BEGIN)) throw_last_error();
}

std::int64_t size_of(int fd) {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(handle_of(fd), &size)) throw_last_error();
    return size.QuadPart;
}

int close_descriptor(int fd, bool flush) noexcept {
    DWORD err = 0;
    if (flush && !::FlushFileBuffers(handle_of(fd))) err = ::GetLastError();
    if (::_close(fd) != 0 && err == 0) err = ERROR_INVALID_HANDLE;
    return err == 0 ? 0 : win32::dos_code_from_win32(err);
}

unsigned host_attributes(const fs::path& host) {
    const auto e = host_entry(host, {});
    if (!e) {
        attributes_or_throw(host);
        throw DosError(dos::AccessDenied); // a device
    }
    return e->attributes;
}

void set_host_read_only(const fs::path& host, bool read_only) {
    const DWORD a = attributes_or_throw(host);
    const DWORD wanted =
        read_only ? a | FILE_ATTRIBUTE_READONLY : a & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (wanted != a && !::SetFileAttributesW(host.c_str(), wanted)) throw_last_error();
}

bool host_file_exists(const fs::path& host) {
    const auto e = host_entry(host, {});
    return e && !(e->attributes & attr::Directory);
}

bool host_may_write(const fs::path& host) {
    return win32::may_write(host);
}

void delete_host_file(const fs::path& host) {
    const DWORD a = attributes_or_throw(host);
    if (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) throw DosError(dos::AccessDenied);
    if (!::DeleteFileW(host.c_str())) throw_last_error();
}

void rename_host_file(const fs::path& from, const fs::path& to) {
    attributes_or_throw(from);
    const DWORD target = ::GetFileAttributesW(to.c_str());
    if (target != INVALID_FILE_ATTRIBUTES && !(target & FILE_ATTRIBUTE_DIRECTORY) &&
        (target & FILE_ATTRIBUTE_READONLY))
        throw DosError(dos::AccessDenied);
    if (!::MoveFileExW(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        throw_last_error();
}

} // namespace detail
} // namespace platform::sys
