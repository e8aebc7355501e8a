// The client's transport on POSIX hosts: a local stream socket (PROTOCOL.md).

#include "platform/dde/transport.h"

#include "platform/dde/client.h"
#include "platform/dde/protocol.h"
#include "platform/dde/socket_dir.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::dde {
namespace {

// A service that stops reading cannot hold us longer than this per send.
constexpr timeval send_timeout{1, 0};

} // namespace

// A connected socket to a server of this user, or nothing.
UniqueFd connect_to_service(std::string_view service) {
    // A client passes false for `create`: where the directory is missing no service is listening,
    // so nothing is made.
    const auto path = service_file(service, ".sock", false);
    if (!path) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return {};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The terminating NUL is not copied: service_file returns only paths shorter than sun_path,
    // and addr was zeroed.
    std::memcpy(addr.sun_path, path->c_str(), path->native().size());
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return {};
    ucred peer{};
    socklen_t len = sizeof peer;
    // The kernel reports the peer's user, so a socket served by somebody else is dropped before
    // any frame is sent.
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 ||
        peer.uid != ::geteuid()) {
        return {};
    }
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &send_timeout, sizeof send_timeout);
    return fd;
}

bool DdeClientConv::send_frame(char kind, std::string_view payload) {
    const std::string bytes = encode_frame(kind, payload);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket_.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        // A send that times out ends here too, perhaps with part of the frame already gone.
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// True means the link still stands, not that an answer came: a timeout or an interrupted poll also
// gives true.
bool DdeClientConv::read_answers(int timeout_ms) {
    if (timeout_ms > 0) {
        pollfd p{socket_.get(), POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) <= 0) return true;
    }
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(socket_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0 && take_answers(buffer, static_cast<std::size_t>(n))) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        // Reached when the service hung up (n is 0), on a real error, or when take_answers refused
        // the bytes.
        close_link();
        return false;
    }
}

} // namespace platform::dde
