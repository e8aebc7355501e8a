#pragma once
// The service side of the conversations: one process per service and user, listening under
// the service's name (PROTOCOL.md). Only peers of the same user are served. Its time is that of
// the clock it is given: the host's own, or a test's.

#include "platform/dde/conversation.h"
#include "platform/host/clock.h"
#include "platform/sys/clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::dde {

namespace detail {
class Listener;
}

class DdeServer {
  public:
    using ExecuteHandler = Conversation::ExecuteHandler;
    // Makes the handler of a new conversation: what it keeps belongs to that conversation.
    using ConversationFactory = std::function<ExecuteHandler()>;

    struct Limits {
        // Ends after this long without any conversation.
        std::chrono::milliseconds idle{5000};
        // A conversation that completes no frame for this long is hung up on, however many
        // bytes of one trickle in.
        std::chrono::milliseconds conversation_idle{30000};
        // When this many are going on, a new conversation takes the place of the one that has
        // sent no whole frame for longest, once that is `evictable_after`; while there is none
        // such it is refused (answered N and hung up on).
        std::size_t max_conversations = 16;
        std::chrono::milliseconds evictable_after{1000};
    };

    enum class Status { Listening, AlreadyRunning, Failed };
    struct Started {
        Status status = Status::Failed;
        std::unique_ptr<DdeServer> server; // set when Listening
    };

    // Takes the service's name. AlreadyRunning when another process serves it.
    static Started listen(const std::string& service, host::Clock& clock = sys::host_clock());

    ~DdeServer();
    DdeServer(const DdeServer&) = delete;
    DdeServer& operator=(const DdeServer&) = delete;

    // Serves conversations in turn until nobody has been connected for `limits.idle`, or until
    // the name is taken away (a socket's file removed or replaced). Accepted topics: empty or
    // the service's own name.
    void run(const Limits& limits, const ConversationFactory& new_conversation);
    // The same with one handler for every conversation.
    void run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute);

  private:
    struct Session;
    using Sessions = std::vector<std::unique_ptr<Session>>;
    DdeServer(std::string service, std::unique_ptr<detail::Listener> listener, host::Clock& clock);
    // Serves the conversations whose turn it is.
    static void take_turns(Sessions& sessions, const std::vector<bool>& input, std::uint32_t now);
    // Hangs up on the conversations that have completed no frame for `limit`.
    static void hang_up_silent(Sessions& sessions, std::uint32_t limit, std::uint32_t now);
    void accept_all(Sessions& sessions, const Limits& limits,
                    const ConversationFactory& new_conversation);
    // Whether a place is free for a new conversation now, perhaps made by hanging up on the
    // one that has been idle longest.
    static bool make_room(Sessions& sessions, const Limits& limits, std::uint32_t now);

    std::string service_;
    std::unique_ptr<detail::Listener> listener_;
    host::Clock& clock_;
};

} // namespace platform::dde
