// The host's clock on POSIX hosts: the monotonic clock in milliseconds and the local time.

#include "platform/sys/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace platform::sys {
namespace {

class HostClock final : public host::Clock {
  public:
    std::uint32_t ticks() override {
        timespec ts{};
        ::clock_gettime(CLOCK_MONOTONIC, &ts);
        const auto ms = static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
                        static_cast<std::uint64_t>(ts.tv_nsec) / 1'000'000u;
        return static_cast<std::uint32_t>(ms); // wraps like the old counter
    }

    host::TimeOfDay time_of_day() override {
        timespec ts{};
        ::clock_gettime(CLOCK_REALTIME, &ts);
        std::tm local{};
        ::localtime_r(&ts.tv_sec, &local);
        return host::TimeOfDay{local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                               static_cast<int>(ts.tv_nsec / 10'000'000)};
    }

    void wait(std::uint32_t ms) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
};

} // namespace

host::Clock& host_clock() {
    static HostClock own;
    return own;
}

} // namespace platform::sys
