#pragma once
// The service side of the conversations: one process per service and user, listening on the
// service's socket (PROTOCOL.md). Only peers of the same user are served.

#include "platform/dde/conversation.h"
#include "platform/dde/unique_fd.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform::dde {

class DdeServer {
  public:
    using ExecuteHandler = Conversation::ExecuteHandler;
    // Makes the handler of a new conversation: what it keeps belongs to that conversation.
    using ConversationFactory = std::function<ExecuteHandler()>;

    struct Limits {
        // Ends after this long without any conversation.
        std::chrono::milliseconds idle{5000};
        // A conversation that sends nothing for this long is hung up on.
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

    // Takes the service's lock and socket. AlreadyRunning when another process serves it.
    static Started listen(const std::string& service);

    ~DdeServer();
    DdeServer(const DdeServer&) = delete;
    DdeServer& operator=(const DdeServer&) = delete;

    // Serves conversations in turn until nobody has been connected for `limits.idle`, or until
    // the socket is taken away (its file removed or replaced). Accepted topics: empty or the
    // service's own name.
    void run(const Limits& limits, const ConversationFactory& new_conversation);
    // The same with one handler for every conversation.
    void run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute);

  private:
    DdeServer(std::string service, std::filesystem::path socket_path, UniqueFd lock,
              UniqueFd listener);
    struct Session;
    bool socket_still_ours() const;
    void accept_all(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits,
                    const ConversationFactory& new_conversation);
    // Whether a place is free for a new conversation now, perhaps made by hanging up on the
    // one that has been idle longest.
    static bool make_room(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits);

    std::string service_;
    std::filesystem::path socket_path_;
    UniqueFd lock_;
    UniqueFd listener_;
    ino_t socket_inode_ = 0;
};

} // namespace platform::dde
