// The host's file system and process on Windows: DOS paths are Windows paths, so drive C: is
// the real C:, and names are matched by the file system itself, which ignores case.

#include "platform/sys/host_fs.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/sys/win32.h"

#include <memory>

namespace platform::sys {

namespace fs = std::filesystem;

// Converted by the system itself: the standard library's conversions would bring the whole of
// its locales into every program.
fs::path host_path(std::string_view utf8) {
    // MultiByteToWideChar treats a length of 0 as an error, so empty text is answered before the
    // call.
    if (utf8.empty()) return {};
    // The first call has no buffer and only counts the UTF-16 units; the second fills a string of
    // that size. With the length passed explicitly, no terminating zero is counted or written.
    const int n =
        ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return fs::path(std::move(wide));
}

std::string host_text(const fs::path& p) {
    const std::wstring& wide = p.native();
    if (wide.empty()) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                        nullptr, 0, nullptr, nullptr);
    // The last two arguments of both calls must be null for CP_UTF8, or the conversion fails.
    std::string text(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), n,
                          nullptr, nullptr);
    return text;
}

// Many Win32 errors fold into few DOS codes, so the original cause cannot be recovered from the
// result. An error not listed, even 0, becomes AccessDenied, so this is to be called only after a
// failure.
int win32::dos_code_from_win32(DWORD err) {
    switch (err) {
    case ERROR_FILE_NOT_FOUND:
        return dos::FileNotFound;
    case ERROR_PATH_NOT_FOUND:
    // A malformed or overlong name counts as a bad path, not as a missing file.
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_CANT_RESOLVE_FILENAME:
        return dos::PathNotFound;
    case ERROR_TOO_MANY_OPEN_FILES:
        return dos::TooManyOpenFiles;
    // close_descriptor also passes this error when _close fails, so that failure reaches its
    // caller as InvalidHandle.
    case ERROR_INVALID_HANDLE:
        return dos::InvalidHandle;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return dos::NotEnoughMemory;
    case ERROR_NOT_SAME_DEVICE:
        return dos::NotSameDevice;
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
        return dos::DriveNotReady;
    case ERROR_READ_FAULT:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_IO_DEVICE:
        return dos::ReadFault;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE:
        return dos::DiskWriteError;
    case ERROR_INVALID_FUNCTION:
    case ERROR_INVALID_PARAMETER:
    case ERROR_NEGATIVE_SEEK:
        return dos::InvalidFunction;
    default:
        return dos::AccessDenied; // denied, shared, locked, existing, write-protected, ...
    }
}

void win32::throw_last_error() {
    // The last error belongs to the thread and later Win32 calls can overwrite it, so this must
    // directly follow the failed call. It is read before unwinding destroys the caller's handles.
    throw DosError(dos_code_from_win32(::GetLastError()));
}

std::optional<fs::path> executable_path() {
    // The needed length is not reported, so the buffer doubles from MAX_PATH (260) until the path
    // fits.
    for (DWORD size = MAX_PATH;; size *= 2) {
        auto buffer = std::make_unique<wchar_t[]>(size);
        const DWORD n = ::GetModuleFileNameW(nullptr, buffer.get(), size);
        if (n == 0) return std::nullopt;
        // A truncated path returns n equal to size, so only a smaller n is a whole path.
        if (n < size) return fs::path(std::wstring_view(buffer.get(), n));
        // Windows paths stay below 32768 characters. The sizes run 260, 520 and so on to 33280,
        // the eighth and last try, which also keeps size from overflowing.
        if (size > 32768) return std::nullopt;
    }
}

namespace detail {

std::optional<HostEntry> host_entry(const fs::path& p, std::string_view) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // This call does not follow links: a link is reported with its own attributes, unlike stat on
    // POSIX hosts. The name is not needed, since Hidden is a real attribute here.
    if (!::GetFileAttributesExW(p.c_str(), GetFileExInfoStandard, &data)) return std::nullopt;
    // A device looks like a missing entry to callers; host_attributes tells the two apart by
    // asking for the attributes again.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DEVICE) return std::nullopt;
    HostEntry e;
    const bool directory = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    e.attributes = directory ? attr::Directory : attr::Archive;
    // On a Windows directory this attribute does not prevent writing into it, so it is reported
    // for files only.
    if (!directory && (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        e.attributes |= attr::ReadOnly;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) e.attributes |= attr::Hidden;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_SYSTEM) e.attributes |= attr::System;
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined.
    // High 1 and low 5 give 4294967297 + 4 = 4294967301.
    if (!directory)
        e.size =
            static_cast<std::int64_t>(std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow);
    return e;
}

std::vector<std::string> host_names_in(const fs::path& dir) {
    WIN32_FIND_DATAW found{};
    const fs::path pattern = dir / L"*";
    // FindExInfoBasic leaves out the short 8.3 names, which are not used here, and the large fetch
    // takes more entries per query.
    HANDLE h = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                  nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD err = ::GetLastError();
        // Other directories hold at least "." and "..", so only a root can match nothing at all.
        if (err == ERROR_FILE_NOT_FOUND) return {}; // an empty root directory
        throw DosError(err == ERROR_DIRECTORY ? dos::PathNotFound
                                              : win32::dos_code_from_win32(err));
    }
    std::vector<std::string> names;
    // The first entry arrives with the handle, so it is handled before FindNextFileW is asked; a
    // plain while loop would lose it.
    do {
        const std::wstring_view name = found.cFileName;
        if (name != L"." && name != L"..") names.push_back(host_text(fs::path(name)));
    } while (::FindNextFileW(h, &found));
    ::FindClose(h);
    return names;
}

std::optional<std::string> host_spelling(const fs::path& dir, const std::string& name) {
    if (::GetFileAttributesW((dir / host_path(name)).c_str()) == INVALID_FILE_ATTRIBUTES)
        return std::nullopt;
    // The name comes back as given, not as stored: "readme.txt" stays so even when the disk holds
    // "README.TXT", and still opens the file.
    return name;
}

bool host_directory_exists(const fs::path& p) {
    const DWORD a = ::GetFileAttributesW(p.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit included, so a missing path
    // would pass without the first test.
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

void host_make_directory(const fs::path& p) {
    if (::CreateDirectoryW(p.c_str(), nullptr)) return;
    const DWORD err = ::GetLastError();
    throw DosError(err == ERROR_FILE_NOT_FOUND ? dos::PathNotFound
                                               : win32::dos_code_from_win32(err));
}

std::int64_t host_free_space(const fs::path& p) {
    ULARGE_INTEGER available{};
    // The first result respects the user's quota, so it can be less than the free space of the
    // whole volume.
    if (!::GetDiskFreeSpaceExW(p.c_str(), &available, nullptr, nullptr)) return -1;
    return static_cast<std::int64_t>(available.QuadPart);
}

DriveTable host_drives() {
    DriveTable t;
    const DWORD present = ::GetLogicalDrives();
    for (int i = 0; i < 26; ++i) {
        // Bit 0 stands for A:, so a mask of 0xC fills slots 2 and 3, C: and D:.
        if (!(present & (DWORD{1} << i))) continue;
        // The backslash matters: "C:" alone means the current directory on that drive, not its
        // root.
        const wchar_t root[] = {static_cast<wchar_t>(L'A' + i), L':', L'\\', 0};
        t[static_cast<std::size_t>(i)] = fs::path(root);
    }
    return t;
}

std::vector<std::pair<std::string, std::string>> host_environment() {
    std::vector<std::pair<std::string, std::string>> entries;
    wchar_t* block = ::GetEnvironmentStringsW();
    if (!block) return entries;
    // The block is a run of zero-terminated strings closed by an empty one, so each step skips the
    // string and its zero.
    for (const wchar_t* e = block; *e; e += std::wcslen(e) + 1) {
        const std::string entry = host_text(fs::path(e));
        // Names start after the first character: "=C:=C:\..." keeps a drive's directory.
        const auto eq = entry.find('=', 1);
        // For "=C:=C:\dir" the search from 1 finds the second '=', giving "=C:" and "C:\dir".
        if (eq != std::string::npos)
            entries.emplace_back(entry.substr(0, eq), entry.substr(eq + 1));
    }
    ::FreeEnvironmentStringsW(block);
    return entries;
}

bool same_host_name(const fs::path& a, const fs::path& b) {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    // The ordinal comparison does not depend on the user's locale. Its result must be tested
    // against CSTR_EQUAL, since "less" and "greater" are nonzero too and 0 means failure.
    return ::CompareStringOrdinal(x.c_str(), static_cast<int>(x.size()), y.c_str(),
                                  static_cast<int>(y.size()), TRUE) == CSTR_EQUAL;
}

} // namespace detail
} // namespace platform::sys
