#include "platform/dde/client.h"

#include "platform/dde/launch.h"
#include "platform/dde/protocol.h"
#include "platform/dde/socket_dir.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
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
// How long a service may take to answer whether it takes a conversation.
constexpr auto answer_wait = 1000ms;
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
    answers_ = FrameReader();
    unanswered_ = 0;
    last_answer_ = 0;
    if (!socket_ || !send_frame(frame::Initiate, topic_)) return false;
    ++unanswered_;
    // The service says whether it takes the conversation: a topic not its own, or more
    // conversations than it keeps, are refused.
    const auto deadline = std::chrono::steady_clock::now() + answer_wait;
    while (is_open() && unanswered_ > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        read_answers(static_cast<int>(left.count()));
    }
    if (is_open() && unanswered_ == 0 && last_answer_ == frame::Ack) return true;
    close_link();
    return false;
}

bool DdeClientConv::open_link() {
    if (is_open()) return true;
    if (connect_once()) return true;
    if (last_answer_ == frame::Nack) return false; // a service that refused us
    const auto program = find_application(service_application_);
    if (!program || !start_detached(*program)) return false;
    const auto deadline = std::chrono::steady_clock::now() + start_wait;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(start_poll);
        if (connect_once()) return true;
        if (last_answer_ == frame::Nack) return false;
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

bool DdeClientConv::read_answers(int timeout_ms) {
    if (timeout_ms > 0) {
        pollfd p{socket_.get(), POLLIN, 0};
        if (::poll(&p, 1, timeout_ms) <= 0) return true;
    }
    char buffer[512];
    for (;;) {
        const ssize_t n = ::recv(socket_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) {
            answers_.feed(buffer, static_cast<std::size_t>(n));
            while (auto f = answers_.next()) {
                last_answer_ = f->kind;
                if (unanswered_ > 0) --unanswered_;
            }
            if (!answers_.broken()) continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        close_link();
        return false;
    }
}

bool DdeClientConv::send_execute(std::string_view command) {
    command = command.substr(0, command.find('\0'));
    if (command.size() > frame::MaxPayload) return false;
    if (!send_frame(frame::Execute, command)) return false;
    ++unanswered_;
    return true;
}

bool DdeClientConv::execute_macro(std::string_view command) {
    if (!is_open()) return false;
    // Answers are read away without waiting, so that they never fill the socket.
    if (!read_answers(0) && !open_link()) return false;
    return send_execute(command);
}

DdeClientConv::Answer DdeClientConv::execute_and_wait(std::string_view command,
                                                      std::chrono::milliseconds timeout) {
    if (!execute_macro(command)) return Answer::None;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (unanswered_ > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !is_open()) return Answer::None;
        if (!read_answers(static_cast<int>(left.count())) && unanswered_ > 0) return Answer::None;
    }
    return last_answer_ == frame::Ack ? Answer::Done : Answer::Refused;
}

} // namespace platform::dde
