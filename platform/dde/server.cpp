#include "platform/dde/server.h"

#include "platform/dde/protocol.h"
#include "platform/dde/socket_dir.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <vector>

namespace platform::dde {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t max_sessions = 16;
// How often we look whether our socket file is still there.
constexpr auto socket_check = 1000ms;

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool peer_is_us(int fd) {
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::geteuid();
}

bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0 && (p.revents & POLLIN);
}

} // namespace

// One conversation: its frames in, its answers out.
class DdeServer::Session {
  public:
    explicit Session(UniqueFd fd) : fd_(std::move(fd)) {}
    int fd() const noexcept { return fd_.get(); }

    // Reads what has arrived and answers it; false when the conversation is over.
    bool on_readable(const std::string& service, const ExecuteHandler& on_execute) {
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_.get(), buffer, sizeof buffer, MSG_DONTWAIT);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
            if (n == 0) return false;
            reader_.feed(buffer, static_cast<std::size_t>(n));
            while (auto f = reader_.next()) {
                if (!on_frame(*f, service, on_execute)) return false;
            }
            if (reader_.broken()) return false;
        }
    }

  private:
    bool on_frame(const Frame& f, const std::string& service, const ExecuteHandler& on_execute) {
        if (!initiated_) {
            if (f.kind != frame::Initiate) return false;
            initiated_ = f.payload.empty() || same_name(f.payload, service);
            answer(initiated_ ? frame::Ack : frame::Nack);
            return initiated_;
        }
        if (f.kind != frame::Execute) return false;
        answer(on_execute(f.payload) ? frame::Ack : frame::Nack);
        return true;
    }

    // Nobody waits for an answer: one that does not fit into the socket is dropped.
    void answer(char kind) {
        const std::string bytes = encode_frame(kind, {});
        [[maybe_unused]] const auto n =
            ::send(fd_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }

    UniqueFd fd_;
    FrameReader reader_;
    bool initiated_ = false;
};

DdeServer::Started DdeServer::listen(const std::string& service) {
    const auto lock_path = service_file(service, ".lock", true);
    const auto socket_path = service_file(service, ".sock", true);
    if (!lock_path || !socket_path) return {};

    UniqueFd lock(::open(lock_path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock) return {};
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
        return {errno == EWOULDBLOCK ? Status::AlreadyRunning : Status::Failed, nullptr};
    }
    // Holding the lock, any socket file left is one of a server that died.
    if (::unlink(socket_path->c_str()) != 0 && errno != ENOENT) return {};

    UniqueFd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!listener) return {};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socket_path->c_str(), socket_path->native().size());
    if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listener.get(), 16) != 0) {
        return {};
    }
    std::unique_ptr<DdeServer> server(
        new DdeServer(service, *socket_path, std::move(lock), std::move(listener)));
    return {Status::Listening, std::move(server)};
}

DdeServer::DdeServer(std::string service, std::filesystem::path socket_path, UniqueFd lock,
                     UniqueFd listener)
    : service_(std::move(service)), socket_path_(std::move(socket_path)), lock_(std::move(lock)),
      listener_(std::move(listener)) {
    struct stat st {};
    if (::lstat(socket_path_.c_str(), &st) == 0) socket_inode_ = st.st_ino;
}

DdeServer::~DdeServer() {
    if (listener_ && socket_still_ours()) ::unlink(socket_path_.c_str());
}

bool DdeServer::socket_still_ours() const {
    struct stat st {};
    return ::lstat(socket_path_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) &&
           st.st_ino == socket_inode_;
}

void DdeServer::accept_all(std::vector<std::unique_ptr<Session>>& sessions) {
    for (;;) {
        UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd) return;
        // Peers of other users, and more conversations than we keep, are hung up on.
        if (!peer_is_us(fd.get()) || sessions.size() >= max_sessions) continue;
        sessions.push_back(std::make_unique<Session>(std::move(fd)));
    }
}

void DdeServer::run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute) {
    std::vector<std::unique_ptr<Session>> sessions;
    auto last_connected = Clock::now();
    auto next_check = last_connected + socket_check;
    for (;;) {
        const auto now = Clock::now();
        if (!sessions.empty()) last_connected = now;
        if (listener_ && now >= next_check) {
            next_check = now + socket_check;
            if (!socket_still_ours()) listener_.reset();
        }
        // Time is up: leave, unless a conversation is knocking right now.
        if (sessions.empty() && (!listener_ || now - last_connected >= idle)) {
            if (!listener_ || !readable(listener_.get(), 0)) break;
        }

        std::vector<pollfd> fds;
        if (listener_) fds.push_back({listener_.get(), POLLIN, 0});
        for (const auto& s : sessions) fds.push_back({s->fd(), POLLIN, 0});
        auto wait = next_check - now;
        if (sessions.empty()) wait = std::min(wait, last_connected + idle - now);
        const auto wait_ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        if (::poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(wait_ms, 0))) < 0 &&
            errno != EINTR) {
            break;
        }

        const std::size_t polled = sessions.size();
        std::size_t i = 0;
        if (listener_) {
            if (fds[i].revents & POLLIN) accept_all(sessions);
            ++i;
        }
        for (std::size_t k = 0; k < polled; ++k, ++i) {
            if (fds[i].revents == 0) continue;
            if (!sessions[k]->on_readable(service_, on_execute)) sessions[k].reset();
        }
        std::erase(sessions, nullptr);
    }
    if (socket_still_ours()) ::unlink(socket_path_.c_str());
    listener_.reset();
}

} // namespace platform::dde
