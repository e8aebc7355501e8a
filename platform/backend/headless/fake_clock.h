#pragma once
// A test's clock, installed while it lives: a fixed time of day, and ticks that move only when
// the test moves them, by `step` on every read, and by every wait, which thus takes no time.

#include "platform/host/clock.h"

#include <cstdint>

namespace platform::backend {

class FakeClock final : public host::Clock {
  public:
    FakeClock() : previous_(host::set_clock(this)) {}
    ~FakeClock() override { host::set_clock(previous_); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    std::uint32_t now = 0;
    std::uint32_t step = 0;
    host::TimeOfDay day{};
    std::uint32_t ticks() override {
        std::uint32_t t = now;
        now += step;
        return t;
    }
    host::TimeOfDay time_of_day() override { return day; }
    void wait(std::uint32_t ms) override { now += ms; }

  private:
    // The clock in force before this one, back in force after it.
    host::Clock* previous_;
};

} // namespace platform::backend
