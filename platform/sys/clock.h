#pragma once
// Time: a 32-bit millisecond tick counter that wraps, and the time of day in hundredths, read
// through the clock a backend or a test installed (the host's own by default).

#include "platform/host/clock.h"

#include <cstdint>

namespace platform::sys {

using host::TimeOfDay;

// Milliseconds since the system started, modulo 2^32.
std::uint32_t tick_count();
TimeOfDay time_of_day();
// Gives the processor away for about `ms` milliseconds; a busy wait on the tick counter calls
// it while the counter stands still. Under a test's clock the time passes at once.
void wait_ms(std::uint32_t ms);

// The host's own clock, whichever a test installed: for what keeps time with the world outside
// the program unless it is handed another (the conversations with other programs).
host::Clock& host_clock();

} // namespace platform::sys
