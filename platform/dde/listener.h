#pragma once
// Internal: the service side's transport on this host (PROTOCOL.md), below the server that is
// the same on every host: a local socket on POSIX hosts (listener_posix.cpp), instances of a
// named pipe on Windows (listener_win32.cpp). Only clients of this user come through.

#include "platform/dde/server.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dde::detail {

// The most that one read of a conversation takes: its share of a turn.
inline constexpr std::size_t read_per_turn = 16 * 1024;

// The service's end of one conversation.
class Channel {
  public:
    virtual ~Channel() = default;
    // What the client has sent since, without waiting, appended to `into` (one read, at most
    // read_per_turn bytes); false once the client has gone.
    virtual bool receive(std::string& into) = 0;
    // Sends without waiting: nobody has to wait for an answer, and one that does not fit is
    // dropped.
    virtual void send(std::string_view bytes) = 0;
    // Whether the next waits look for input from this client; false when it has gone.
    virtual bool want_input(bool wanted) = 0;
};

// The service's name on this host, held by this process while it lives.
class Listener {
  public:
    virtual ~Listener() = default;
    // Whether it still takes newcomers.
    virtual bool open() const = 0;
    // Looks whether the name is still ours; a name taken away (its file removed or replaced)
    // closes it.
    virtual void check() = 0;
    // Whether a newcomer is knocking right now.
    virtual bool knocking() = 0;
    // Waits up to `real_ms` of real time for a newcomer or for input from one of `channels`
    // that wants some; `input` gets one flag each (input, or the client gone). False when the
    // host cannot wait any more: the service ends.
    virtual bool wait(const std::vector<Channel*>& channels, std::uint32_t real_ms,
                      std::vector<bool>& input) = 0;
    // The newcomers that have knocked, each of this user.
    virtual std::vector<std::unique_ptr<Channel>> accept() = 0;
    // Takes no newcomers any more and gives the name free.
    virtual void close() = 0;
};

struct Listening {
    DdeServer::Status status = DdeServer::Status::Failed;
    std::unique_ptr<Listener> listener; // set when Listening
};

// Takes the service's name for this process: AlreadyRunning when another process holds it.
Listening listen_on_host(const std::string& service);

} // namespace platform::dde::detail
