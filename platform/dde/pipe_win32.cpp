/*
 * Gives named pipes reads and writes with a time limit, and ties the pipes to one user. Each
 * transfer is started as an overlapped operation and handed to finish(), which waits for it and
 * reports the bytes moved. The user's SID goes into both the pipe's name and its access list, and
 * peer_is_us() checks the process at the other end against it.
 */
#include "platform/dde/pipe_win32.h"

#include "platform/dde/protocol.h"
#include "platform/sys/win32.h"

#include <cctype>
#include <sddl.h>

namespace platform::dde::win32 {
namespace {

using sys::win32::UniqueHandle;

std::optional<std::wstring> our_sid_text() {
    const auto& user = sys::win32::this_user();
    if (user.empty()) return std::nullopt;
    wchar_t* text = nullptr;
    if (!::ConvertSidToStringSidW(const_cast<unsigned char*>(user.data()), &text))
        return std::nullopt;
    std::wstring sid(text);
    ::LocalFree(text);
    return sid;
}

// Waits for an overlapped operation; a late one is cancelled. The bytes it moved, or nothing
// when it failed or ran out of time.
std::optional<DWORD> finish(HANDLE pipe, OVERLAPPED& ov, BOOL started, DWORD timeout_ms) {
    DWORD moved = 0;
    if (!started && ::GetLastError() != ERROR_IO_PENDING) return std::nullopt;
    // After a cancel the result is waited for without limit: the system may use `ov` and the
    // caller's buffer until the operation has ended, and both may be gone once we return.
    if (::WaitForSingleObject(ov.hEvent, timeout_ms) != WAIT_OBJECT_0) {
        ::CancelIoEx(pipe, &ov);
        // The cancelled operation may still have finished meanwhile.
        if (::GetOverlappedResult(pipe, &ov, &moved, TRUE)) return moved;
        // A cancelled operation counts as 0 bytes, not as an error: read_some() passes it on as
        // "nothing came yet", while write_all() takes it as failure.
        return ::GetLastError() == ERROR_OPERATION_ABORTED ? std::optional<DWORD>(0) : std::nullopt;
    }
    if (!::GetOverlappedResult(pipe, &ov, &moved, FALSE)) return std::nullopt;
    return moved;
}

} // namespace

std::optional<std::wstring> service_pipe(std::string_view service) {
    if (!valid_service_name(service)) return std::nullopt;
    const auto sid = our_sid_text();
    if (!sid) return std::nullopt;
    // The SID keeps the names of different users apart, and lower case lets "ProgMan" and
    // "progman" reach the same pipe.
    std::wstring name = L"\\\\.\\pipe\\dnk-dde-" + *sid + L"-";
    for (char c : service)
        name += static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// The caller owns the descriptor and releases it with LocalFree. Null means failure and must not
// be passed on, since Windows takes a null descriptor as a request for the default access.
PSECURITY_DESCRIPTOR own_user_only() {
    const auto sid = our_sid_text();
    if (!sid) return nullptr;
    // A protected list with one entry: every right for this user, nothing for anyone else.
    const std::wstring sddl = L"D:P(A;;GA;;;" + *sid + L")";
    PSECURITY_DESCRIPTOR sd = nullptr;
    if (!::ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1, &sd,
                                                                nullptr))
        return nullptr;
    return sd;
}

bool peer_is_us(HANDLE pipe, bool we_serve) {
    ULONG pid = 0;
    const BOOL known = we_serve ? ::GetNamedPipeClientProcessId(pipe, &pid)
                                : ::GetNamedPipeServerProcessId(pipe, &pid);
    if (!known) return false;
    UniqueHandle process(::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid));
    if (!process) return false;
    const auto peer = sys::win32::process_user(process.get());
    // An empty result means the user could not be read, and never counts as a match.
    return !peer.empty() && peer == sys::win32::this_user();
}

bool write_all(HANDLE pipe, std::string_view bytes, DWORD timeout_ms) {
    UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return false;
    const DWORD start = ::GetTickCount();
    while (!bytes.empty()) {
        OVERLAPPED ov{};
        ov.hEvent = event.get();
        // Every write is tried: one that fits into the pipe finishes at once.
        const DWORD spent = ::GetTickCount() - start;
        // The limit covers the whole text, not each write: of 1000 ms with 300 spent, 700 are
        // left. The unsigned difference stays right when the tick count wraps around.
        const DWORD left = spent >= timeout_ms ? 0 : timeout_ms - spent;
        const BOOL started =
            ::WriteFile(pipe, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &ov);
        const auto moved = finish(pipe, ov, started, left);
        // On failure earlier parts may already have been sent, so the caller cannot simply send
        // the text again.
        if (!moved || *moved == 0) return false;
        bytes.remove_prefix(*moved);
    }
    return true;
}

// Returns the bytes read, 0 when none came in time, or -1 when the pipe failed; read_answers()
// keeps the link on 0 and closes it on -1.
long read_some(HANDLE pipe, char* buffer, DWORD size, DWORD timeout_ms) {
    DWORD waiting = 0;
    if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) return -1;
    if (waiting == 0 && timeout_ms == 0) return 0;
    UniqueHandle event(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!event) return -1;
    OVERLAPPED ov{};
    ov.hEvent = event.get();
    const BOOL started = ::ReadFile(pipe, buffer, size, nullptr, &ov);
    const auto moved = finish(pipe, ov, started, timeout_ms);
    if (!moved) return -1;
    return static_cast<long>(*moved);
}

} // namespace platform::dde::win32
