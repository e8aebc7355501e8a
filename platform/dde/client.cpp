#include "platform/dde/client.h"

#include "platform/dde/launch.h"
#include "platform/dde/protocol.h"
#include "platform/dde/socket_dir.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;

// How long a started service application may take to listen, and how often we look.
constexpr auto start_wait = 1000ms;
constexpr auto start_poll = 20ms;
// A service that stops reading cannot hold us longer than this per send.
constexpr timeval send_timeout{1, 0};

// A connected socket to a server of this user, or nothing.
UniqueFd connect_to(std::string_view service) {
    const auto path = service_file(service, ".sock", false);
    if (!path) return {};
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return {};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path->c_str(), path->native().size());
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) return {};
    ucred peer{};
    socklen_t len = sizeof peer;
    if (::getsockopt(fd.get(), SOL_SOCKET, SO_PEERCRED, &peer, &len) != 0 ||
        peer.uid != ::geteuid()) {
        return {};
    }
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &send_timeout, sizeof send_timeout);
    return fd;
}

} // namespace

DdeClientConv::DdeClientConv(std::string service, std::string topic,
                             std::string service_application, ConnectMode mode)
    : service_(std::move(service)), topic_(std::move(topic)),
      service_application_(std::move(service_application)) {
    if (mode == ConnectMode::Automatic) open_link();
}

bool DdeClientConv::connect_once() {
    socket_ = connect_to(service_);
    if (!socket_) return false;
    return send_frame(frame::Initiate, topic_);
}

bool DdeClientConv::open_link() {
    if (is_open()) return true;
    if (connect_once()) return true;
    const auto program = find_application(service_application_);
    if (!program || !start_detached(*program)) return false;
    const auto deadline = std::chrono::steady_clock::now() + start_wait;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(start_poll);
        if (connect_once()) return true;
    }
    return false;
}

void DdeClientConv::close_link() noexcept {
    socket_.reset();
}

bool DdeClientConv::send_frame(char kind, std::string_view payload) {
    const std::string bytes = encode_frame(kind, payload);
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n =
            ::send(socket_.get(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // Part of a frame may be out: the stream cannot be trusted any more.
            close_link();
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Answers are not waited for; they are read away so that they never fill the socket. False
// when the service has gone.
bool DdeClientConv::drain_answers() {
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(socket_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) continue;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        close_link();
        return false;
    }
}

bool DdeClientConv::execute_macro(std::string_view command) {
    if (!is_open() || !drain_answers()) return false;
    command = command.substr(0, command.find('\0'));
    if (command.size() > frame::MaxPayload) return false;
    return send_frame(frame::Execute, command);
}

} // namespace platform::dde
