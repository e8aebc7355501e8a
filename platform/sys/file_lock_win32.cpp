// The advisory lock on Windows: a named mutex of the file's directory, which every program of
// any session finds under the same name. A holder that ends without giving it back leaves it
// abandoned, and the next taker has it.

#include "platform/sys/file_lock.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"

#include <cstdint>
#include <windows.h>

namespace platform::sys {
namespace {

// The directory's full path in capitals, as the file system compares names, hashed (FNV-1a):
// a mutex's name may hold no backslash and is not long enough for every path.
std::wstring mutex_name(const std::filesystem::path& directory, const wchar_t* space) {
    std::wstring path = directory.native();
    ::CharUpperBuffW(path.data(), static_cast<DWORD>(path.size()));
    std::uint64_t h = 14695981039346656037ull;
    for (wchar_t c : path) {
        h ^= static_cast<std::uint16_t>(c);
        h *= 1099511628211ull;
    }
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring name = std::wstring(space) + L"dnk-file-lock-";
    for (int i = 15; i >= 0; --i) name += digits[(h >> (4 * i)) & 0xF];
    return name;
}

// Handles are 32-bit values on 64-bit Windows too: the token keeps the handle itself.
int token_of(HANDLE h) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(h));
}

HANDLE handle_of(int token) {
    return reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(token));
}

} // namespace

FileLock::FileLock(const std::string& dos_path) {
    std::filesystem::path directory;
    try {
        directory = to_host(dos_path).parent_path();
    } catch (const DosError&) {
        return;
    }
    const DWORD a = ::GetFileAttributesW(directory.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || !(a & FILE_ATTRIBUTE_DIRECTORY)) return;
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, mutex_name(directory, L"Global\\").c_str());
    if (!mutex) mutex = ::CreateMutexW(nullptr, FALSE, mutex_name(directory, L"Local\\").c_str());
    if (!mutex) return;
    const DWORD waited = ::WaitForSingleObject(mutex, INFINITE);
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
        ::CloseHandle(mutex);
        return;
    }
    handle_ = token_of(mutex);
}

FileLock::~FileLock() {
    if (handle_ < 0) return;
    ::ReleaseMutex(handle_of(handle_));
    ::CloseHandle(handle_of(handle_));
}

} // namespace platform::sys
