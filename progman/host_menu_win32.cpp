// The program manager's groups and items in the Windows Start menu: a group is a folder of the
// user's Start menu programs, an item a shortcut (.lnk) in it, made with IShellLinkW, to the
// program, started in the program's directory and shown with its icon. Names that Windows
// cannot take as file names are refused. Each shortcut is written through the platform's file
// replacement, as the game's saves are, so a failure leaves the one that was there whole.

#include "platform/sys/paths.h"
#include "platform/sys/replace_file.h"
#include "progman/program_manager.h"
#include "progman/windows_name.h"

#include <objbase.h>
#include <shlobj.h>
#include <span>
#include <string>
#include <system_error>
#include <windows.h>

namespace progman {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(DWORD err, const std::string& what) {
    throw std::system_error(static_cast<int>(err), std::system_category(), what);
}

void check(HRESULT hr, const char* what) {
    if (FAILED(hr)) fail(static_cast<DWORD>(hr), what);
}

void make_directories(const fs::path& dir) {
    if (dir.empty()) return;
    const DWORD a = ::GetFileAttributesW(dir.c_str());
    if (a != INVALID_FILE_ATTRIBUTES) {
        if (!(a & FILE_ATTRIBUTE_DIRECTORY)) fail(ERROR_ALREADY_EXISTS, "folder");
        return;
    }
    make_directories(dir.parent_path());
    if (!::CreateDirectoryW(dir.c_str(), nullptr) && ::GetLastError() != ERROR_ALREADY_EXISTS)
        fail(::GetLastError(), "folder");
}

// COM for this thread, as long as a shortcut is being made.
class ComUse {
  public:
    ComUse() : hr_(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) {
        if (FAILED(hr_) && hr_ != RPC_E_CHANGED_MODE) check(hr_, "COM");
    }
    ~ComUse() {
        if (SUCCEEDED(hr_)) ::CoUninitialize();
    }
    ComUse(const ComUse&) = delete;
    ComUse& operator=(const ComUse&) = delete;

  private:
    HRESULT hr_;
};

template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
};

// The shortcut's file as IShellLinkW saves it.
std::string shortcut(const fs::path& program, const std::string& title) {
    ComUse com;
    Released<IShellLinkW> link;
    check(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                             reinterpret_cast<void**>(&link.p)),
          "shortcut");
    check(link.p->SetPath(program.c_str()), "shortcut");
    check(link.p->SetWorkingDirectory(program.parent_path().c_str()), "shortcut");
    check(link.p->SetIconLocation(program.c_str(), 0), "shortcut");
    check(link.p->SetDescription(platform::sys::host_path(title).c_str()), "shortcut");
    Released<IPersistStream> persist;
    check(link.p->QueryInterface(IID_IPersistStream, reinterpret_cast<void**>(&persist.p)),
          "shortcut");
    Released<IStream> stream;
    check(::CreateStreamOnHGlobal(nullptr, TRUE, &stream.p), "shortcut");
    check(persist.p->Save(stream.p, TRUE), "shortcut");
    HGLOBAL memory = nullptr;
    check(::GetHGlobalFromStream(stream.p, &memory), "shortcut");
    STATSTG st{};
    check(stream.p->Stat(&st, STATFLAG_NONAME), "shortcut");
    const void* bytes = ::GlobalLock(memory);
    if (!bytes) fail(::GetLastError(), "shortcut");
    std::string file(static_cast<const char*>(bytes), static_cast<std::size_t>(st.cbSize.QuadPart));
    ::GlobalUnlock(memory);
    return file;
}

} // namespace

MenuLocations MenuLocations::from_environment() {
    MenuLocations where;
    wchar_t* found = nullptr;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Programs, KF_FLAG_CREATE, nullptr, &found)))
        where.programs = fs::path(found);
    ::CoTaskMemFree(found);
    return where;
}

bool ProgramManager::make_group(const std::string& name) {
    if (!windows_file_name(name) || where_.programs.empty()) return false;
    make_directories(where_.programs / platform::sys::host_path(name));
    return true;
}

bool ProgramManager::has_group(const std::string& name) const {
    if (!windows_file_name(name) || where_.programs.empty()) return false;
    const DWORD a =
        ::GetFileAttributesW((where_.programs / platform::sys::host_path(name)).c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool ProgramManager::make_item(const std::string& group, const fs::path& program,
                               const std::string& title) {
    if (!windows_file_name(title) || !has_group(group)) return false;
    const fs::path folder = where_.programs / platform::sys::host_path(group);
    const std::string file = shortcut(program, title);
    platform::sys::replace_host_file(folder / platform::sys::host_path(title + ".lnk"),
                                     std::as_bytes(std::span(file.data(), file.size())));
    return true;
}

} // namespace progman
