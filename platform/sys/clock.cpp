#include "platform/sys/clock.h"

#include "platform/backend/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::sys {
namespace {

class HostClock final : public Clock {
  public:
    std::uint32_t ticks() override {
        timespec ts{};
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                        static_cast<std::uint64_t>(ts.tv_nsec) / 1'000'000u;
        return static_cast<std::uint32_t>(ms); // wraps like the old counter
    }

    TimeOfDay time_of_day() override {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        std::tm local{};
        ::localtime_r(&ts.tv_sec, &local);
        return TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                         static_cast<int>(ts.tv_nsec / 10'000'000)};
    }

    void wait(std::uint32_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

HostClock host_clock;
std::atomic<Clock*> installed{nullptr};

std::mutex hook_mutex;
std::shared_ptr<const std::function<void()>> tick_hook;
thread_local bool in_hook = false;

Clock& current() {
    Clock* c = installed.load();
    return c ? *c : host_clock;
}

void run_tick_hook() {
    if (in_hook) return; // the hook may read the counter itself
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(hook_mutex);
        hook = tick_hook;
    }
    if (!hook) return;
    in_hook = true;
    struct Reset {
        ~Reset() { in_hook = false; }
    } reset;
    (*hook)();
}

} // namespace

std::uint32_t tick_count() {
    run_tick_hook();
    return current().ticks();
}

TimeOfDay time_of_day() {
    return current().time_of_day();
}

void wait_ms(std::uint32_t ms) {
    current().wait(ms);
}

Clock* set_clock(Clock* clock) {
    return installed.exchange(clock);
}

void set_tick_hook(std::function<void()> hook) {
    auto next = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
    std::lock_guard lock(hook_mutex);
    tick_hook = std::move(next);
}

} // namespace platform::sys
