#pragma once
// Where time comes from: a clock that replaces the host's, and a hook the display runs on every
// read of the tick counter.

#include "platform/sys/clock.h"

#include <cstdint>
#include <functional>

namespace platform::sys {

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint32_t ticks() = 0;
    virtual TimeOfDay time_of_day() = 0;
    // Lets about `ms` milliseconds pass while the program does nothing.
    virtual void wait(std::uint32_t ms) = 0;
};

// Installs a clock (nullptr restores the host's) and returns the one it replaces (nullptr for
// the host's). The caller keeps ownership.
Clock* set_clock(Clock* clock);

// Called on every read of the tick counter; the display uses it to show pending pixels while
// the program busy-waits. Empty by default.
void set_tick_hook(std::function<void()> hook);

} // namespace platform::sys
