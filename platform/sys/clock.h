#pragma once
// Time: a 32-bit millisecond tick counter that wraps, and the time of day in hundredths.
// Both can be replaced by a test's clock.

#include <cstdint>
#include <functional>

namespace platform::sys {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, hundredth = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint32_t ticks() = 0;
    virtual TimeOfDay time_of_day() = 0;
};

// Milliseconds since the system started, modulo 2^32.
std::uint32_t tick_count();
TimeOfDay time_of_day();

// Installs a clock (nullptr restores the real one). The caller keeps ownership.
void set_clock(Clock* clock);

// Called on every read of the tick counter; the display uses it to show pending pixels while
// the program busy-waits. Empty by default.
void set_tick_hook(std::function<void()> hook);

// A test's clock: fixed time of day, ticks advanced by the test or by `step` on every read.
class FakeClock : public Clock {
  public:
    std::uint32_t now = 0;
    std::uint32_t step = 0;
    TimeOfDay day{};
    std::uint32_t ticks() override {
        std::uint32_t t = now;
        now += step;
        return t;
    }
    TimeOfDay time_of_day() override { return day; }
};

} // namespace platform::sys
