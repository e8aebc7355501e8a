#include "platform/dde/server.h"

#include "platform/dde/protocol.h"
#include "platform/dde/session_room.h"
#include "platform/dde/socket_dir.h"

#include <algorithm>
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

// How often we look whether our socket file is still there.
constexpr auto socket_check = 1000ms;
// What one conversation gets per turn: one read and this many frames.
constexpr std::size_t read_per_turn = 16 * 1024;
constexpr std::size_t frames_per_turn = 16;
// A conversation that has this much unserved is not read from until it is served.
constexpr std::size_t max_buffered = 2 * (frame::HeaderSize + frame::MaxPayload);

bool peer_is_us(int fd) {
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::geteuid();
}

bool readable(int fd, int timeout_ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, timeout_ms) > 0 && (p.revents & POLLIN);
}

// Nobody has to wait for an answer: one that does not fit into the socket is dropped.
void send_answers(int fd, const std::string& bytes) {
    if (bytes.empty()) return;
    [[maybe_unused]] const auto n =
        ::send(fd, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

} // namespace

// One conversation and its socket.
struct DdeServer::Session {
    Session(UniqueFd socket, std::string service, ExecuteHandler handler, Clock::time_point now)
        : fd(std::move(socket)), conversation(std::move(service), std::move(handler)),
          last_heard(now), last_frame(now) {}

    // One turn: a bounded read of what has arrived, then a bounded number of frames served.
    // False when the conversation is over.
    bool take_turn(bool readable_now, Clock::time_point now) {
        if (readable_now && !peer_closed) {
            std::string buffer(read_per_turn, '\0');
            ssize_t n;
            do {
                n = ::recv(fd.get(), buffer.data(), buffer.size(), MSG_DONTWAIT);
            } while (n < 0 && errno == EINTR);
            if (n > 0) {
                conversation.feed(buffer.data(), static_cast<std::size_t>(n));
                last_heard = now;
                if (conversation.has_frames()) last_frame = now;
            } else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
                peer_closed = true;
            }
        }
        std::string answers;
        const bool going_on = conversation.serve(frames_per_turn, answers);
        send_answers(fd.get(), answers);
        // What a closed peer sent before it went is still carried out.
        return going_on && !(peer_closed && !conversation.has_frames());
    }

    bool wants_input() const { return !peer_closed && conversation.buffered() < max_buffered; }
    // Nothing to serve, and no whole frame for `limit`: a stuck or forgotten client.
    bool idle_for(Clock::duration limit, Clock::time_point now) const {
        return now - last_frame >= limit && !conversation.has_frames() && !peer_closed;
    }

    UniqueFd fd;
    Conversation conversation;
    Clock::time_point last_heard; // any bytes
    Clock::time_point last_frame; // a whole frame
    bool peer_closed = false;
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

void DdeServer::accept_all(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits,
                           const ConversationFactory& new_conversation) {
    for (;;) {
        UniqueFd fd(::accept4(listener_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!fd) return;
        // Peers of other users are hung up on; more conversations than we keep are refused
        // the way a client can tell.
        if (!peer_is_us(fd.get())) continue;
        if (!make_room(sessions, limits)) {
            send_answers(fd.get(), encode_frame(frame::Nack, {}));
            continue;
        }
        sessions.push_back(
            std::make_unique<Session>(std::move(fd), service_, new_conversation(), Clock::now()));
    }
}

bool DdeServer::make_room(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits) {
    return detail::make_room(sessions, limits, Clock::now());
}

void DdeServer::run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute) {
    Limits limits;
    limits.idle = idle;
    run(limits, [&on_execute] { return on_execute; });
}

void DdeServer::run(const Limits& limits, const ConversationFactory& new_conversation) {
    std::vector<std::unique_ptr<Session>> sessions;
    auto last_connected = Clock::now();
    auto next_check = last_connected + socket_check;
    for (;;) {
        auto now = Clock::now();
        if (!sessions.empty()) last_connected = now;
        if (listener_ && now >= next_check) {
            next_check = now + socket_check;
            if (!socket_still_ours()) listener_.reset();
        }
        // Conversations that have said nothing for too long are hung up on, so that idle
        // ones can neither lock others out nor keep the service alive.
        std::erase_if(sessions, [&](const auto& s) {
            return now - s->last_heard >= limits.conversation_idle && !s->conversation.has_frames();
        });
        // Time is up: leave, unless a conversation is knocking right now.
        if (sessions.empty() && (!listener_ || now - last_connected >= limits.idle)) {
            if (!listener_ || !readable(listener_.get(), 0)) break;
        }

        std::vector<pollfd> fds;
        if (listener_) fds.push_back({listener_.get(), POLLIN, 0});
        auto wait = next_check - now;
        if (sessions.empty()) wait = std::min(wait, last_connected + limits.idle - now);
        for (const auto& s : sessions) {
            fds.push_back({s->fd.get(), static_cast<short>(s->wants_input() ? POLLIN : 0), 0});
            wait = std::min(wait, s->last_heard + limits.conversation_idle - now);
            if (s->conversation.has_frames() || s->peer_closed) wait = Clock::duration::zero();
        }
        const auto wait_ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        if (::poll(fds.data(), fds.size(), static_cast<int>(std::max<long long>(wait_ms, 0))) < 0 &&
            errno != EINTR) {
            break;
        }

        now = Clock::now();
        std::size_t i = listener_ ? 1 : 0;
        // Every conversation gets its turn, one after the other.
        for (std::size_t k = 0; k < sessions.size(); ++k, ++i) {
            const bool input = fds[i].revents & (POLLIN | POLLHUP | POLLERR);
            if (!input && !sessions[k]->conversation.has_frames() && !sessions[k]->peer_closed)
                continue;
            if (!sessions[k]->take_turn(input, now)) sessions[k].reset();
        }
        std::erase(sessions, nullptr);
        // Newcomers after the turns, which have just shown who is idle.
        if (listener_ && (fds[0].revents & POLLIN)) accept_all(sessions, limits, new_conversation);
    }
    if (socket_still_ours()) ::unlink(socket_path_.c_str());
    listener_.reset();
}

} // namespace platform::dde
