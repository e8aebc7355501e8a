#include "platform/sys/clock.h"

#include "platform/host/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform::sys {
namespace {

using host::Clock;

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

Clock& current() {
    Clock* c = host::installed_clock();
    return c ? *c : host_clock;
}

} // namespace

std::uint32_t tick_count() {
    host::run_tick_hook();
    return current().ticks();
}

TimeOfDay time_of_day() {
    return current().time_of_day();
}

void wait_ms(std::uint32_t ms) {
    current().wait(ms);
}

} // namespace platform::sys
