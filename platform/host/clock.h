#pragma once
// Where time comes from: a clock that replaces the host's (a test's fake one), and a hook the
// display runs on every read of the tick counter.

#include <cstdint>
#include <functional>

namespace platform::host {

struct TimeOfDay {
    int hour = 0, minute = 0, second = 0, hundredth = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::uint32_t ticks() = 0;
    virtual TimeOfDay time_of_day() = 0;
    // Lets about `ms` milliseconds pass while the program does nothing.
    virtual void wait(std::uint32_t ms) = 0;
    // How long, in real time, a wait for the world outside the program (a socket, a pipe) may
    // block when it is to end after `ms` of this clock's time: all of it on the host's clock; a
    // moment on a test's, whose time moves only when the test moves it, so that the waiting
    // side soon looks at the clock again.
    virtual std::uint32_t longest_real_wait(std::uint32_t ms) { return ms; }
};

// Installs a clock (nullptr restores the host's) and returns the one it replaces (nullptr for
// the host's). The caller keeps ownership.
Clock* set_clock(Clock* clock);
// The installed clock; none while the host's own counts.
Clock* installed_clock();

// Called on every read of the tick counter; the display uses it to show pending pixels while
// the program busy-waits. Empty by default.
void set_tick_hook(std::function<void()> hook);
// Runs the hook, unless it is already running on this thread (it may read the counter itself).
void run_tick_hook();

} // namespace platform::host
