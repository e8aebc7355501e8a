// The client's transport on Windows: the service's named pipe (PROTOCOL.md), held as a C
// run-time descriptor that owns the pipe's handle.

#include "platform/dde/transport.h"

#include "platform/dde/client.h"
#include "platform/dde/pipe_win32.h"
#include "platform/dde/protocol.h"
#include "platform/sys/win32.h"

namespace platform::dde {
namespace {

// A service that stops reading cannot hold us longer than this per send.
constexpr DWORD send_timeout_ms = 1000;

HANDLE pipe_of(const UniqueFd& fd) {
    return sys::win32::handle_of(fd.get());
}

} // namespace

UniqueFd connect_to_service(std::string_view service) {
    const auto name = win32::service_pipe(service);
    if (!name) return {};
    // The service may learn who we are, never act as us.
    sys::win32::UniqueHandle pipe(::CreateFileW(
        name->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
        FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION, nullptr));
    if (!pipe || !win32::peer_is_us(pipe.get(), false)) return {};
    try {
        return UniqueFd(sys::win32::adopt_handle(std::move(pipe)));
    } catch (...) {
        return {};
    }
}

bool DdeClientConv::send_frame(char kind, std::string_view payload) {
    return win32::write_all(pipe_of(socket_), encode_frame(kind, payload), send_timeout_ms);
}

bool DdeClientConv::read_answers(int timeout_ms) {
    char buffer[512];
    DWORD wait = static_cast<DWORD>(timeout_ms > 0 ? timeout_ms : 0);
    for (;;) {
        const long n = win32::read_some(pipe_of(socket_), buffer, sizeof buffer, wait);
        if (n == 0) return true;
        if (n > 0 && take_answers(buffer, static_cast<std::size_t>(n))) {
            wait = 0; // what came with the first answer, without waiting again
            continue;
        }
        close_link();
        return false;
    }
}

} // namespace platform::dde
