#pragma once
// A DDE client conversation: a link to a service of this user, reached through a local socket
// (on Windows a named pipe) named after the service (PROTOCOL.md). Its waits are measured by
// the clock it is given: the host's own, or a test's.

#include "platform/dde/protocol.h"
#include "platform/dde/unique_fd.h"
#include "platform/host/clock.h"
#include "platform/sys/clock.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform::dde {

enum class ConnectMode {
    Automatic, // the link is opened when the conversation is created
    Manual,    // the owner calls open_link()
};

class DdeClientConv {
  public:
    // `service_application` is the program started when no server answers; empty for none
    // (see find_application for where it is looked for).
    DdeClientConv(std::string service, std::string topic, std::string service_application,
                  ConnectMode mode = ConnectMode::Automatic,
                  host::Clock& clock = sys::host_clock());
    DdeClientConv(const DdeClientConv&) = delete;
    DdeClientConv& operator=(const DdeClientConv&) = delete;

    // Connects. When no server answers, starts the service application once, waits a moment
    // for it to listen (at most about a second) and tries again. False when still unlinked.
    bool open_link();
    void close_link() noexcept;
    bool is_open() const noexcept { return static_cast<bool>(socket_); }
    // Whether the last open_link found the service there and was refused by it (a topic not its
    // own, or all its places taken by others): a place may be free a moment later.
    bool refused() const noexcept { return refused_; }

    // Sends the command text (up to its first NUL byte) as an execute and does not wait for the
    // answer. False when there is no open conversation or the text could not be sent. A link
    // that the service has closed meanwhile (it hangs up on idle conversations) is opened
    // again once; one found broken otherwise is closed. The empty text succeeds at once on an
    // open conversation.
    bool execute_macro(std::string_view command);

    // The service's answer to an execute.
    enum class Answer { Done, Refused, None };
    // Sends the command text like execute_macro and waits up to `timeout` for its answer:
    // Done or Refused as the service said, None when it could not be sent or no answer came.
    Answer execute_and_wait(std::string_view command,
                            std::chrono::milliseconds timeout = std::chrono::seconds(10));

    const std::string& service() const noexcept { return service_; }
    const std::string& topic() const noexcept { return topic_; }

  private:
    bool connect_once();
    // False when the frame could not be sent whole: part of it may be out, and the caller
    // closes the stream, which cannot be trusted any more.
    bool send_frame(char kind, std::string_view payload);
    // Reads the answers that have come, waiting up to `timeout` (real time) for the first;
    // false when the service has gone (the link is then closed).
    bool read_answers(int timeout_ms);
    // Reads answers until none is owed, for up to `limit_ms` of the clock's time.
    void await_answers(std::uint32_t limit_ms);
    // Takes bytes of the answers' stream; false when it is broken.
    bool take_answers(const char* data, std::size_t n);
    bool send_execute(std::string_view command);

    std::string service_;
    std::string topic_;
    std::string service_application_;
    host::Clock& clock_;
    UniqueFd socket_;
    FrameReader answers_;
    std::size_t unanswered_ = 0; // frames sent whose answers have not been read
    char last_answer_ = 0;
    bool refused_ = false;
};

} // namespace platform::dde
