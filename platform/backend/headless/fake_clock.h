#pragma once
// A test's clock, installed while it lives: a fixed time of day, and ticks that move only when
// the test moves them, by `step` on every read, and by every wait, which thus takes no time.
// Another thread may read it while the test moves it (a service on a thread of the test);
// waiting for that thread's answer blocks in real time only for a moment at a go, so that the
// time the test has set is seen at once.

#include "platform/host/clock.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace platform::backend {

class FakeClock final : public host::Clock {
  public:
    FakeClock() : previous_(host::set_clock(this)) {}
    ~FakeClock() override { host::set_clock(previous_); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::atomic<std::uint32_t> now = 0;
    std::atomic<std::uint32_t> step = 0;
    host::TimeOfDay day{};
    std::uint32_t ticks() override { return now.fetch_add(step); }
    host::TimeOfDay time_of_day() override { return day; }
    void wait(std::uint32_t ms) override { now += ms; }
    std::uint32_t longest_real_wait(std::uint32_t ms) override {
        return std::min<std::uint32_t>(ms, 2);
    }

  private:
    // The clock in force before this one, back in force after it.
    host::Clock* previous_;
};

} // namespace platform::backend
