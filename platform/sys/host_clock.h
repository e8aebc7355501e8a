#pragma once
// Internal: the host's own clock (host_clock_posix.cpp on POSIX hosts, host_clock_win32.cpp on
// Windows).

#include "platform/host/clock.h"

namespace platform::sys::detail {

host::Clock& host_clock();

} // namespace platform::sys::detail
