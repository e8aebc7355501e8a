#include "platform/dde/client.h"

#include "platform/dde/launch.h"
#include "platform/dde/protocol.h"
#include "platform/dde/transport.h"

#include <chrono>
#include <thread>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;

// How long a started service application may take to listen, and how often we look.
constexpr auto start_wait = 1000ms;
constexpr auto start_poll = 20ms;
// How long a service may take to answer whether it takes a conversation.
constexpr auto answer_wait = 1000ms;

} // namespace

DdeClientConv::DdeClientConv(std::string service, std::string topic,
                             std::string service_application, ConnectMode mode)
    : service_(std::move(service)), topic_(std::move(topic)),
      service_application_(std::move(service_application)) {
    if (mode == ConnectMode::Automatic) open_link();
}

bool DdeClientConv::connect_once() {
    socket_ = connect_to_service(service_);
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
