#pragma once
// The service side of the conversations: one process per service and user, listening on the
// service's socket (PROTOCOL.md). Only peers of the same user are served.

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
    // Carries out one command text; true when it was accepted.
    using ExecuteHandler = std::function<bool(std::string_view text)>;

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

    // Serves conversations until nobody has been connected for `idle`, or until the socket
    // is taken away (its file removed or replaced). Accepted topics: empty or the service's
    // own name.
    void run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute);

  private:
    DdeServer(std::string service, std::filesystem::path socket_path, UniqueFd lock,
              UniqueFd listener);
    class Session;
    bool socket_still_ours() const;
    void accept_all(std::vector<std::unique_ptr<Session>>& sessions);

    std::string service_;
    std::filesystem::path socket_path_;
    UniqueFd lock_;
    UniqueFd listener_;
    ino_t socket_inode_ = 0;
};

} // namespace platform::dde
