#pragma once
// Services on threads of the test, as a service process runs them, on the test's clock or
// the host's.

#include "platform/backend/headless/fake_clock.h"
#include "platform/dde/server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::dde::test {

using namespace std::chrono_literals;

// Moves the clock on by `step` until `done` holds, the services looking at it meanwhile;
// false when it never does.
template <class F>
bool advance_until(backend::FakeClock& clock, std::chrono::milliseconds step, F done) {
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        clock.now += static_cast<std::uint32_t>(step.count());
        std::this_thread::sleep_for(1ms);
    }
    return done();
}

// Waits (boundedly) until `done` holds, for what happens in real time: another thread's or
// process's work.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return done();
}

// A service on a thread of the test with the conversations that `factory` makes, on the
// test's clock or, with nullptr, on the host's.
class ServiceThread {
  public:
    ServiceThread(DdeServer::Limits limits, backend::FakeClock* clock,
                  DdeServer::ConversationFactory factory, const std::string& service = "PROGMAN")
        : limits_(limits), clock_(clock) {
        auto started = DdeServer::listen(service, clock ? *clock : sys::host_clock());
        EXPECT_EQ(started.status, DdeServer::Status::Listening);
        server_ = std::move(started.server);
        if (!server_) return;
        thread_ = std::thread([this, factory = std::move(factory)] {
            server_->run(limits_, factory);
            finished_ = true;
        });
    }
    // The service ends once nobody is connected for its idle time: on the test's clock the time
    // is moved on until it does.
    ~ServiceThread() {
        if (!thread_.joinable()) return;
        if (clock_)
            advance_until(*clock_, std::max(limits_.idle, limits_.conversation_idle),
                          [this] { return finished(); });
        thread_.join();
    }
    ServiceThread(const ServiceThread&) = delete;
    ServiceThread& operator=(const ServiceThread&) = delete;

    bool finished() const { return finished_; }

  private:
    DdeServer::Limits limits_;
    backend::FakeClock* clock_;
    std::unique_ptr<DdeServer> server_;
    std::thread thread_;
    std::atomic<bool> finished_ = false;
};

// A service whose conversations each know their number: it notes every text it serves, holds
// the service at the text "warte" until released, and refuses "nein".
class ThreadServer {
  public:
    ThreadServer(DdeServer::Limits limits, backend::FakeClock* clock,
                 const std::string& service = "PROGMAN")
        : service_(
              limits, clock, [this] { return conversation(); }, service) {}
    ~ThreadServer() { release(); }

    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    // The texts once `n` have been served, or what there is after ten seconds.
    std::vector<std::string> texts(std::size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return texts_.size() >= n; });
        return texts_;
    }
    // The conversation of each text served, in the order served.
    std::vector<int> served() {
        std::lock_guard lock(mutex_);
        return served_;
    }
    bool finished() const { return service_.finished(); }

  private:
    DdeServer::ExecuteHandler conversation() {
        const int number = conversations_++;
        return [this, number](std::string_view text) {
            std::unique_lock lock(mutex_);
            if (text == "warte") changed_.wait(lock, [&] { return released_; });
            served_.push_back(number);
            texts_.emplace_back(text);
            changed_.notify_all();
            return text != "nein";
        };
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
    std::atomic<int> conversations_ = 0;
    std::vector<int> served_;
    std::vector<std::string> texts_;
    // Last: the service ends before what its conversations note goes.
    ServiceThread service_;
};

// Limits with the service's idle time and the defaults else.
inline DdeServer::Limits idle_after(std::chrono::milliseconds idle) {
    DdeServer::Limits limits;
    limits.idle = idle;
    return limits;
}

} // namespace platform::dde::test
