// Windows' Apps list: an entry is a key of its own under the user's
// Software\Microsoft\Windows\CurrentVersion\Uninstall, so that no administrator is needed;
// Settings and the Control Panel list it and run its UninstallString.

#include "platform/sys/app_list.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "platform/sys/win32.h"

#include <shlobj.h>

namespace platform::sys {

namespace {

const std::wstring uninstall_root = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

// Owns one registry handle and closes it on every way out, also when a failed write throws. It
// cannot be copied, since two owners would close the same handle twice. The API writes straight
// into `h`, so pass its address only while it is null.
class Key {
  public:
    Key() = default;
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    ~Key() {
        if (h) ::RegCloseKey(h);
    }
    HKEY h = nullptr;
};

std::wstring wide(std::string_view utf8) {
    return host_path(utf8).wstring();
}

[[noreturn]] void fail(LSTATUS status) {
    throw DosError(win32::dos_code_from_win32(static_cast<DWORD>(status)));
}

// The stored size is in bytes and counts the terminating null: a value of three wide characters
// takes (3 + 1) * 2 = 8 bytes.
void set_text(HKEY key, const wchar_t* name, std::string_view value) {
    const std::wstring w = wide(value);
    const LSTATUS s =
        ::RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(w.c_str()),
                         static_cast<DWORD>((w.size() + 1) * sizeof(wchar_t)));
    if (s != ERROR_SUCCESS) fail(s);
}

void set_number(HKEY key, const wchar_t* name, DWORD value) {
    const LSTATUS s = ::RegSetValueExW(key, name, 0, REG_DWORD,
                                       reinterpret_cast<const BYTE*>(&value), sizeof value);
    if (s != ERROR_SUCCESS) fail(s);
}

// Asks for the size first, then reads the text. A missing value, one of another type or a failed
// read all give an empty string, so the caller cannot tell these from a value that is empty.
std::string text_of(const std::wstring& key, const wchar_t* name) {
    DWORD bytes = 0;
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, nullptr,
                       &bytes) != ERROR_SUCCESS)
        return {};
    std::wstring value(bytes / sizeof(wchar_t) + 1, L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value.data(),
                       &bytes) != ERROR_SUCCESS)
        return {};
    // The second call has set `bytes` to what it really copied, terminator included: "abc" reports
    // 8 bytes, so 4 characters, and the loop below cuts the null off.
    value.resize(bytes / sizeof(wchar_t));
    while (!value.empty() && value.back() == L'\0') value.pop_back();
    return host_text(std::filesystem::path(value));
}

} // namespace

bool app_list_available() {
    return true;
}

void register_app(std::string_view key, const AppEntry& entry) {
    Key k;
    // Opens the key if it is there already, so registering again overwrites the values below. Each
    // write throws on failure, and the values written before it stay.
    const LSTATUS s = ::RegCreateKeyExW(HKEY_CURRENT_USER, (uninstall_root + wide(key)).c_str(), 0,
                                        nullptr, 0, KEY_SET_VALUE, nullptr, &k.h, nullptr);
    if (s != ERROR_SUCCESS) fail(s);
    set_text(k.h, L"DisplayName", entry.name);
    set_text(k.h, L"DisplayVersion", entry.version);
    set_text(k.h, L"Publisher", entry.publisher);
    set_text(k.h, L"InstallLocation", entry.location);
    set_text(k.h, L"DisplayIcon", entry.icon);
    set_text(k.h, L"UninstallString", entry.uninstall_command);
    // In KiB, as the list shows it; nothing to change or repair, only to remove.
    set_number(k.h, L"EstimatedSize", static_cast<DWORD>((entry.size + 1023) / 1024));
    set_number(k.h, L"NoModify", 1);
    set_number(k.h, L"NoRepair", 1);
}

std::optional<AppEntry> registered_app(std::string_view key) {
    const std::wstring path = uninstall_root + wide(key);
    // This handle only shows that the key exists; the values are read by path.
    Key k;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_QUERY_VALUE, &k.h) != ERROR_SUCCESS)
        return std::nullopt;
    AppEntry entry;
    entry.name = text_of(path, L"DisplayName");
    entry.version = text_of(path, L"DisplayVersion");
    entry.publisher = text_of(path, L"Publisher");
    entry.location = text_of(path, L"InstallLocation");
    entry.icon = text_of(path, L"DisplayIcon");
    entry.uninstall_command = text_of(path, L"UninstallString");
    // The size comes back in whole KiB: 1025 bytes are stored as (1025 + 1023) / 1024 = 2 and read
    // as 2048. If the value cannot be read, the size stays 0.
    DWORD kib = 0, bytes = sizeof kib;
    if (::RegGetValueW(HKEY_CURRENT_USER, path.c_str(), L"EstimatedSize", RRF_RT_REG_DWORD, nullptr,
                       &kib, &bytes) == ERROR_SUCCESS)
        entry.size = std::uint64_t{kib} * 1024;
    return entry;
}

void unregister_app(std::string_view key) {
    // Deletes the key together with its values, but Windows refuses while it has subkeys, and that
    // ends in DosError.
    const LSTATUS s = ::RegDeleteKeyW(HKEY_CURRENT_USER, (uninstall_root + wide(key)).c_str());
    if (s != ERROR_SUCCESS && s != ERROR_FILE_NOT_FOUND) fail(s);
}

// The shell allocates the path, and the caller must free it even when the call fails; freeing null
// does nothing. On failure the result is an empty path.
std::filesystem::path menu_programs_directory() {
    wchar_t* found = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Programs, KF_FLAG_DEFAULT, nullptr, &found)) &&
        found)
        folder = std::filesystem::path(found);
    ::CoTaskMemFree(found);
    return folder;
}

} // namespace platform::sys
