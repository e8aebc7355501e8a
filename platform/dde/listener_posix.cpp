// The service side's transport on POSIX hosts: a stream socket in the user's private
// directory, with a lock file beside it that the serving process holds.

#include "platform/dde/listener.h"

#include "platform/dde/socket_dir.h"
#include "platform/dde/unique_fd.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

namespace platform::dde::detail {
namespace {

// Compares the user the kernel recorded for the peer with our effective user; a failed query
// counts as a stranger.
bool peer_is_us(int fd) {
    ucred peer{};
    socklen_t len = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &len) == 0 && peer.uid == ::geteuid();
}

class SocketChannel final : public Channel {
  public:
    explicit SocketChannel(UniqueFd fd) : fd_(std::move(fd)) {}

    bool receive(std::string& into) override {
        // Grows the string by a full read, then trims it to what came: with 100 bytes held and 20
        // received it ends at 120. On an error or end of stream the earlier content is left as it
        // was.
        const std::size_t had = into.size();
        into.resize(had + read_per_turn);
        ssize_t n;
        do {
            n = ::recv(fd_.get(), into.data() + had, read_per_turn, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        into.resize(had + static_cast<std::size_t>(n > 0 ? n : 0));
        // Nothing to read yet still counts as connected; 0 bytes is the client's orderly close,
        // and other errors end the conversation too.
        return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }
    void send(std::string_view bytes) override {
        // MSG_NOSIGNAL matters here: writing to a client that has hung up would otherwise raise
        // SIGPIPE, which by default ends the whole service.
        [[maybe_unused]] const auto n =
            ::send(fd_.get(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    }
    bool want_input(bool wanted) override {
        // Only recorded here; the listener's next wait() turns it into the events it polls for.
        wanted_ = wanted;
        return true;
    }

    int fd() const { return fd_.get(); }
    bool wanted() const { return wanted_; }

  private:
    UniqueFd fd_;
    bool wanted_ = false;
};

// Owns the listening socket, its file and the lock. Closing the socket ends the intake of
// newcomers, but the lock stays held until the listener itself is destroyed.
class SocketListener final : public Listener {
  public:
    SocketListener(std::filesystem::path path, UniqueFd lock, UniqueFd socket)
        : path_(std::move(path)), lock_(std::move(lock)), socket_(std::move(socket)) {
        // The file exists since bind, so its inode can be noted now and later tell our socket from
        // another one put at the same path.
        struct stat st {};
        if (::lstat(path_.c_str(), &st) == 0) inode_ = st.st_ino;
    }
    // Runs before the members are destroyed, so the socket file is removed while the lock still
    // keeps a successor from binding its own.
    ~SocketListener() override { close(); }

    bool open() const override { return static_cast<bool>(socket_); }
    void check() override {
        if (!still_ours()) socket_.reset();
    }
    bool knocking() override {
        pollfd p{socket_.get(), POLLIN, 0};
        return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN);
    }
    bool wait(const std::vector<Channel*>& channels, std::uint32_t real_ms,
              std::vector<bool>& input) override {
        std::vector<pollfd> fds;
        if (socket_) fds.push_back({socket_.get(), POLLIN, 0});
        for (Channel* c : channels) {
            // The cast holds only for channels made by this transport's accept().
            const auto& s = static_cast<const SocketChannel&>(*c);
            fds.push_back({s.fd(), static_cast<short>(s.wanted() ? POLLIN : 0), 0});
        }
        // poll takes a negative timeout as no limit: 0xFFFFFFFF would turn into -1 and wait
        // forever, so the value is capped at the largest int.
        const int timeout = static_cast<int>(std::min<std::uint32_t>(real_ms, 0x7FFFFFFF));
        const int n = ::poll(fds.data(), fds.size(), timeout);
        input.assign(channels.size(), false);
        // An interrupted wait is an ordinary early return with all flags false, not a failure of
        // the host.
        if (n < 0) return errno == EINTR;
        // The channels' entries start at 1 when the listening socket took entry 0. `channels` and
        // `fds` otherwise run in the same order.
        const std::size_t first = socket_ ? 1 : 0;
        // POLLHUP and POLLERR are reported even where no events were asked for, so a client that
        // is gone shows up although its input is not wanted.
        for (std::size_t k = 0; k < channels.size(); ++k)
            input[k] = fds[first + k].revents & (POLLIN | POLLHUP | POLLERR);
        return true;
    }
    std::vector<std::unique_ptr<Channel>> accept() override {
        std::vector<std::unique_ptr<Channel>> newcomers;
        for (;;) {
            // The listening socket is non-blocking, so the loop drains the queue and ends at the
            // first failed accept, normally the one that finds it empty.
            UniqueFd fd(::accept4(socket_.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
            if (!fd) return newcomers;
            // Peers of other users are hung up on.
            if (peer_is_us(fd.get()))
                newcomers.push_back(std::make_unique<SocketChannel>(std::move(fd)));
        }
    }
    void close() override {
        // A file that has been replaced belongs to someone else and is left in place. A second
        // call finds no socket and removes nothing.
        if (socket_ && still_ours()) ::unlink(path_.c_str());
        socket_.reset();
    }

  private:
    bool still_ours() const {
        struct stat st {};
        return ::lstat(path_.c_str(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_ino == inode_;
    }

    std::filesystem::path path_;
    UniqueFd lock_;
    UniqueFd socket_;
    ino_t inode_ = 0;
};

} // namespace

Listening listen_on_host(const std::string& service) {
    using Status = DdeServer::Status;
    const auto lock_path = service_file(service, ".lock", true);
    const auto socket_path = service_file(service, ".sock", true);
    if (!lock_path || !socket_path) return {};

    UniqueFd lock(::open(lock_path->c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!lock) return {};
    // The kernel drops this lock when its holder dies, so a leftover lock file does not block a
    // new start. Only a lock held elsewhere means AlreadyRunning.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0)
        return {errno == EWOULDBLOCK ? Status::AlreadyRunning : Status::Failed, nullptr};
    // Holding the lock, any socket file left is one of a server that died.
    if (::unlink(socket_path->c_str()) != 0 && errno != ENOENT) return {};

    // Non-blocking for the sake of accept(), which calls until nothing is left and would otherwise
    // hang there.
    UniqueFd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!socket) return {};
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, socket_path->c_str(), socket_path->native().size());
    if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(socket.get(), 16) != 0)
        return {};
    return {Status::Listening,
            std::make_unique<SocketListener>(*socket_path, std::move(lock), std::move(socket))};
}

} // namespace platform::dde::detail
