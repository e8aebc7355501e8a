// Replacing a file on Windows: the new file beside the target, created exclusively, hidden and
// marked temporary while it is written, is flushed and moved over the target with MoveFileExW
// and write-through; a move that another process keeps from its target for a moment (a virus
// scanner, an indexer) is tried again for about a second. The directory is held open without
// leave to delete it, so nobody can rename it away or put a junction in its place meanwhile; a
// link at the target's name is replaced as a link, never followed. A new file is held open up
// to its rename; what a killed replacement left, which nobody holds, is removed by the next
// replacement of the same file.

#include "platform/sys/host_replace.h"

#include "platform/sys/clock.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"
#include "platform/sys/temp_name.h"
#include "platform/sys/win32.h"

#include <algorithm>
#include <cstdint>
#include <io.h>
#include <utility>
#include <vector>

namespace platform::sys::detail {

namespace {

using win32::throw_last_error;
using win32::UniqueHandle;

constexpr int TempAttempts = 100;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
// What a new file is while it is written: out of the player's sight, and kept from the disk
// where the system can; it becomes a plain file before it takes the target's place.
constexpr DWORD WhileWritten = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY;
// How long a move kept from its target by another process is tried again, and how often.
constexpr std::uint32_t BusyFor = 1000;
constexpr std::uint32_t BusyPoll = 20;

fs::path beside(const fs::path& host, const std::string& name) {
    return host.parent_path() / host_path(name);
}

} // namespace

int open_target_directory(const fs::path& host) {
    UniqueHandle dir(::CreateFileW(host.parent_path().c_str(), FILE_LIST_DIRECTORY,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!dir) {
        const DWORD err = ::GetLastError();
        throw DosError(err == ERROR_FILE_NOT_FOUND ? dos::PathNotFound
                                                   : win32::dos_code_from_win32(err));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(dir.get(), &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        throw DosError(dos::PathNotFound);
    return win32::adopt_handle(std::move(dir));
}

std::optional<unsigned> check_target(int, const fs::path& host, const std::string&) {
    const DWORD a = ::GetFileAttributesW(host.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_FILE_NOT_FOUND) return std::nullopt;
        throw DosError(win32::dos_code_from_win32(err));
    }
    if (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) throw DosError(dos::AccessDenied);
    return std::nullopt;
}

// Our own files and links, each removed only while nobody else has it open.
void remove_leftovers(int, const fs::path& host, const std::string& name) {
    const fs::path dir = host.parent_path();
    std::vector<std::string> names;
    try {
        names = host_names_in(dir);
    } catch (const DosError&) {
        return;
    }
    for (const std::string& leftover : names) {
        if (!is_temp_name_for(leftover, name)) continue;
        const fs::path path = dir / host_path(leftover);
        const DWORD a = ::GetFileAttributesW(path.c_str());
        if (a == INVALID_FILE_ATTRIBUTES ||
            (a & FILE_ATTRIBUTE_DIRECTORY && !(a & FILE_ATTRIBUTE_REPARSE_POINT)))
            continue;
        UniqueHandle h(::CreateFileW(path.c_str(), DELETE | READ_CONTROL, 0, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS,
                                     nullptr));
        if (!h || !win32::owned_by_this_user(h.get())) continue;
        FILE_DISPOSITION_INFO gone{TRUE};
        ::SetFileInformationByHandle(h.get(), FileDispositionInfo, &gone, sizeof gone);
    }
}

// A second handle holds the new file up to its rename, when the first is closed.
NewFile create_new_file(int, const fs::path& host, const std::string& name,
                        std::optional<unsigned>) {
    for (int attempt = 0; attempt < TempAttempts; ++attempt) {
        NewFile f{temp_name_for(name)};
        const fs::path temp = beside(host, f.name);
        UniqueHandle h(::CreateFileW(temp.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll, nullptr,
                                     CREATE_NEW, WhileWritten, nullptr));
        if (!h && ::GetLastError() == ERROR_FILE_EXISTS) continue;
        if (!h) throw_last_error();
        HANDLE hold = nullptr;
        if (!::DuplicateHandle(::GetCurrentProcess(), h.get(), ::GetCurrentProcess(), &hold, 0,
                               FALSE, DUPLICATE_SAME_ACCESS)) {
            const DWORD err = ::GetLastError();
            h.reset();
            ::DeleteFileW(temp.c_str());
            throw DosError(win32::dos_code_from_win32(err));
        }
        UniqueHandle held(hold);
        try {
            f.fd = win32::adopt_handle(std::move(h));
            f.hold = win32::adopt_handle(std::move(held));
        } catch (const DosError&) {
            if (f.fd >= 0) ::_close(f.fd);
            ::DeleteFileW(temp.c_str());
            throw;
        }
        return f;
    }
    throw DosError(dos::AccessDenied);
}

// The new file is made a plain one first; a target that another process holds for a moment is
// tried again, the old file staying whole meanwhile.
void rename_new_file(int, const fs::path& host, const std::string& temp, const std::string&) {
    const fs::path from = beside(host, temp);
    const DWORD a = ::GetFileAttributesW(from.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) throw_last_error();
    const DWORD plain = a & ~WhileWritten;
    if (!::SetFileAttributesW(from.c_str(), plain ? plain : FILE_ATTRIBUTE_NORMAL))
        throw_last_error();
    const std::uint32_t start = tick_count();
    while (!::MoveFileExW(from.c_str(), host.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        const DWORD err = ::GetLastError();
        if ((err != ERROR_SHARING_VIOLATION && err != ERROR_ACCESS_DENIED) ||
            tick_count() - start >= BusyFor)
            throw DosError(win32::dos_code_from_win32(err));
        wait_ms(BusyPoll);
    }
}

// The move's write-through brings it to the disk.
void sync_directory(int) {}

void remove_new_file(int, const fs::path& host, const std::string& temp) noexcept {
    ::DeleteFileW(beside(host, temp).c_str());
}

// The directory is asked as it is made, the file never reached through a link.
bool rewrite_in_place(const fs::path& host, const std::string&, std::span<const std::byte> bytes) {
    ::_close(open_target_directory(host));
    if (win32::may_write(host.parent_path()) || !win32::may_write(host)) return false;
    UniqueHandle h(::CreateFileW(host.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!h) throw_last_error();
    BY_HANDLE_FILE_INFORMATION info{};
    if (::GetFileType(h.get()) != FILE_TYPE_DISK || !::GetFileInformationByHandle(h.get(), &info) ||
        (info.dwFileAttributes &
         (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY)))
        throw DosError(dos::AccessDenied);
    if (!::SetEndOfFile(h.get())) throw_last_error();
    while (!bytes.empty()) {
        DWORD put = 0;
        const DWORD want = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        if (!::WriteFile(h.get(), bytes.data(), want, &put, nullptr)) throw_last_error();
        if (put == 0) throw DosError(dos::DiskWriteError);
        bytes = bytes.subspan(put);
    }
    if (!::FlushFileBuffers(h.get())) throw_last_error();
    return true;
}

} // namespace platform::sys::detail
