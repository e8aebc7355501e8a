#include "platform/dde/client.h"

#include "platform/dde/launch.h"
#include "platform/dde/protocol.h"
#include "platform/dde/transport.h"

#include <algorithm>

namespace platform::dde {
namespace {

// How long a started service application may take to listen, and how often we look, in
// milliseconds of the clock.
constexpr std::uint32_t start_wait = 1000;
constexpr std::uint32_t start_poll = 20;
// How long a service may take to answer whether it takes a conversation.
constexpr std::uint32_t answer_wait = 1000;

} // namespace

DdeClientConv::DdeClientConv(std::string service, std::string topic,
                             std::string service_application, ConnectMode mode, host::Clock& clock)
    : service_(std::move(service)), topic_(std::move(topic)),
      service_application_(std::move(service_application)), clock_(clock) {
    if (mode == ConnectMode::Automatic) open_link();
}

void DdeClientConv::await_answers(std::uint32_t limit_ms) {
    const std::uint32_t start = clock_.ticks();
    while (is_open() && unanswered_ > 0) {
        const std::uint32_t spent = clock_.ticks() - start;
        if (spent >= limit_ms) return;
        const std::uint32_t real = clock_.longest_real_wait(limit_ms - spent);
        if (!read_answers(static_cast<int>(std::min<std::uint32_t>(real, 0x7FFFFFFF)))) return;
    }
}

bool DdeClientConv::connect_once() {
    socket_ = connect_to_service(service_);
    answers_ = FrameReader();
    unanswered_ = 0;
    last_answer_ = 0;
    if (!socket_) return false;
    if (!send_frame(frame::Initiate, topic_)) {
        // A service with no place for us may have answered and hung up before we spoke.
        read_answers(0);
        close_link();
        return false;
    }
    ++unanswered_;
    // The service says whether it takes the conversation: a topic not its own, or more
    // conversations than it keeps, are refused.
    await_answers(answer_wait);
    if (is_open() && unanswered_ == 0 && last_answer_ == frame::Ack) return true;
    close_link();
    return false;
}

bool DdeClientConv::open_link() {
    refused_ = false;
    if (is_open()) return true;
    if (connect_once()) return true;
    // A service that refused us is there: it is not started again.
    refused_ = last_answer_ == frame::Nack;
    if (refused_) return false;
    const auto program = find_application(service_application_);
    if (!program || !start_detached(*program)) return false;
    const std::uint32_t start = clock_.ticks();
    while (clock_.ticks() - start < start_wait) {
        clock_.wait(start_poll);
        if (connect_once()) return true;
        refused_ = last_answer_ == frame::Nack;
        if (refused_) return false;
    }
    return false;
}

void DdeClientConv::close_link() noexcept {
    socket_.reset();
}

bool DdeClientConv::take_answers(const char* data, std::size_t n) {
    answers_.feed(data, n);
    while (auto f = answers_.next()) {
        last_answer_ = f->kind;
        if (unanswered_ > 0) --unanswered_;
    }
    return !answers_.broken();
}

bool DdeClientConv::send_execute(std::string_view command) {
    command = command.substr(0, command.find('\0'));
    if (command.size() > frame::MaxPayload) return false;
    if (!send_frame(frame::Execute, command)) {
        close_link();
        return false;
    }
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
    await_answers(
        static_cast<std::uint32_t>(std::clamp<long long>(timeout.count(), 0, 0x7FFFFFFF)));
    if (unanswered_ > 0) return Answer::None;
    return last_answer_ == frame::Ack ? Answer::Done : Answer::Refused;
}

} // namespace platform::dde
