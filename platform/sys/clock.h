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

} // namespace platform::sys
