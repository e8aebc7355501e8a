// Starting a service's program on Windows. A name without a path is looked for beside the
// running program only, with ".exe" added where it has no extension: the system's directories
// hold programs of the same names (a "progman.exe" among them) that are no service of ours.

#include "platform/dde/launch.h"

#include "platform/sys/paths.h"
#include "platform/sys/win32.h"

#include <cctype>
#include <windows.h>

namespace platform::dde {
namespace {

namespace fs = std::filesystem;

bool program_file(const fs::path& p) {
    const DWORD a = ::GetFileAttributesW(p.c_str());
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

fs::path from_utf8(const std::string& s) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(s.data()), s.size()));
}

} // namespace

std::optional<fs::path> find_application(const std::string& application) {
    if (application.empty()) return std::nullopt;
    if (application.find_first_of("\\/") != std::string::npos) {
        const fs::path p = from_utf8(application);
        if (program_file(p)) return p;
        return std::nullopt;
    }
    std::string name;
    for (char c : application)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.find('.') == std::string::npos) name += ".exe";
    if (const auto self = sys::executable_path();
        self && program_file(self->parent_path() / from_utf8(name)))
        return self->parent_path() / from_utf8(name);
    return std::nullopt;
}

// Without a console, our handles or a window of its own at first, and never a child that we
// would have to wait for.
bool start_detached(const fs::path& program) {
    std::wstring command = L"\"" + program.native() + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_FORCEOFFFEEDBACK;
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE,
                          DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                          &started))
        return false;
    ::CloseHandle(started.hThread);
    ::CloseHandle(started.hProcess);
    return true;
}

} // namespace platform::dde
