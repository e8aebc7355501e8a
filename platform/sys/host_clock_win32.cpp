// The host's clock on Windows: the system's own 32-bit millisecond counter, which wraps as the
// old one did, and the local time.

#include "platform/sys/host_clock.h"

#include <windows.h>

namespace platform::sys::detail {
namespace {

class HostClock final : public Clock {
  public:
    std::uint32_t ticks() override { return ::GetTickCount(); }

    TimeOfDay time_of_day() override {
        SYSTEMTIME t{};
        ::GetLocalTime(&t);
        return TimeOfDay{t.wHour, t.wMinute, t.wSecond, t.wMilliseconds / 10};
    }
};

} // namespace

Clock& host_clock() {
    static HostClock own;
    return own;
}

} // namespace platform::sys::detail
