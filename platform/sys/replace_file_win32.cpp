// Replacing a whole file on Windows: the new file beside the target, created exclusively, is
// flushed and moved over the target with MoveFileExW and write-through. The directory is held
// open without leave to delete it, so nobody can rename it away or put a junction in its place
// meanwhile; a link at the target's name is replaced as a link, never followed. A new file is
// held open up to its rename; what a killed replacement left, which nobody holds, is removed
// by the next replacement of the same file.

#include "platform/sys/replace_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"
#include "platform/sys/temp_name.h"
#include "platform/sys/win32.h"

#include <algorithm>
#include <cstdint>
#include <io.h>
#include <optional>
#include <utility>
#include <vector>

namespace platform::sys {
namespace fs = std::filesystem;
using win32::throw_last_error;
using win32::UniqueHandle;

namespace {

constexpr int TempAttempts = 100;
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct Place {
    UniqueHandle dir;
    std::string name; // the target's, inside the directory
    fs::path host;
};

Place open_directory(const std::string& dos_path) {
    Place p;
    p.host = to_host(dos_path);
    p.name = host_text(p.host.filename());
    if (p.name.empty() || p.name == "." || p.name == "..") throw DosError(dos::PathNotFound);
    p.dir.reset(::CreateFileW(p.host.parent_path().c_str(), FILE_LIST_DIRECTORY,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!p.dir) {
        const DWORD err = ::GetLastError();
        throw DosError(err == ERROR_FILE_NOT_FOUND ? dos::PathNotFound
                                                   : win32::dos_code_from_win32(err));
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(p.dir.get(), &info) ||
        !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        throw DosError(dos::PathNotFound);
    return p;
}

// What stands at the target's name now, without following a link, must be nothing or an entry
// that may be replaced: a read-only file or a directory is AccessDenied.
void check_target(const Place& p) {
    const DWORD a = ::GetFileAttributesW(p.host.c_str());
    if (a == INVALID_FILE_ATTRIBUTES) {
        const DWORD err = ::GetLastError();
        if (err == ERROR_FILE_NOT_FOUND) return;
        throw DosError(win32::dos_code_from_win32(err));
    }
    if (a & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) throw DosError(dos::AccessDenied);
}

// The existing plain file, rewritten where it lies; it is never reached through a link.
void rewrite_in_place(const Place& p, std::span<const std::byte> bytes) {
    UniqueHandle h(::CreateFileW(p.host.c_str(), GENERIC_WRITE, ShareAll, nullptr, OPEN_EXISTING,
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
}

// What killed replacements of the target left beside it: our own files and links, each removed
// only while nobody else has it open (a save going on at the same time keeps its new file).
// Whatever cannot be removed stays for a later save.
void remove_leftovers(const Place& p) {
    const fs::path dir = p.host.parent_path();
    std::vector<std::string> names;
    try {
        names = detail::host_names_in(dir);
    } catch (const DosError&) {
        return;
    }
    for (const std::string& name : names) {
        if (!detail::is_temp_name_for(name, p.name)) continue;
        const fs::path path = dir / host_path(name);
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

} // namespace

FileReplacement::FileReplacement(int dir_fd, fs::path host, std::string target, std::string temp,
                                 File file)
    : dir_fd_(dir_fd), host_(std::move(host)), target_(std::move(target)), temp_(std::move(temp)),
      file_(std::move(file)) {}

FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : dir_fd_(std::exchange(other.dir_fd_, -1)), hold_fd_(std::exchange(other.hold_fd_, -1)),
      host_(std::move(other.host_)), target_(std::move(other.target_)),
      temp_(std::move(other.temp_)), file_(std::move(other.file_)),
      done_(std::exchange(other.done_, true)) {}

FileReplacement FileReplacement::begin(const std::string& dos_path) {
    Place p = open_directory(dos_path);
    check_target(p);
    remove_leftovers(p);
    for (int attempt = 0; attempt < TempAttempts; ++attempt) {
        std::string temp = detail::temp_name_for(p.name);
        const fs::path temp_host = p.host.parent_path() / host_path(temp);
        UniqueHandle h(::CreateFileW(temp_host.c_str(), GENERIC_READ | GENERIC_WRITE, ShareAll,
                                     nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!h && ::GetLastError() == ERROR_FILE_EXISTS) continue;
        if (!h) throw_last_error();
        // A second handle holds the new file up to its rename, when the first is closed.
        HANDLE hold = nullptr;
        if (!::DuplicateHandle(::GetCurrentProcess(), h.get(), ::GetCurrentProcess(), &hold, 0,
                               FALSE, DUPLICATE_SAME_ACCESS)) {
            ::DeleteFileW(temp_host.c_str());
            throw_last_error();
        }
        UniqueHandle held(hold);
        File file(win32::adopt_handle(std::move(h)));
        // The directory's handle travels as a descriptor, as File keeps its handle.
        const int dir_fd = win32::adopt_handle(std::move(p.dir));
        FileReplacement r(dir_fd, p.host, p.name, std::move(temp), std::move(file));
        r.hold_fd_ = win32::adopt_handle(std::move(held));
        return r;
    }
    throw DosError(dos::AccessDenied);
}

FileReplacement::~FileReplacement() {
    discard();
}

void FileReplacement::discard() noexcept {
    if (!done_) {
        done_ = true;
        if (file_.is_open()) file_ = File();
        ::DeleteFileW((host_.parent_path() / host_path(temp_)).c_str());
    }
    if (hold_fd_ >= 0) ::_close(std::exchange(hold_fd_, -1));
    if (dir_fd_ >= 0) ::_close(std::exchange(dir_fd_, -1));
}

void FileReplacement::commit() {
    if (done_) throw DosError(dos::FileNotOpen);
    const fs::path temp_host = host_.parent_path() / host_path(temp_);
    try {
        file_.close();
        if (!::MoveFileExW(temp_host.c_str(), host_.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            throw_last_error();
    } catch (...) {
        discard();
        throw;
    }
    done_ = true;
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
        const Place p = open_directory(dos_path);
        const fs::path dir = p.host.parent_path();
        if (win32::may_write(dir) || !win32::may_write(p.host)) throw;
        rewrite_in_place(p, bytes);
        detail::file_changed(p.host);
        return;
    }
    r->file().write(bytes.data(), bytes.size());
    r->commit();
}

} // namespace platform::sys
