// The host's clock on Windows: the system's own 32-bit millisecond counter, which wraps as the
// old one did, and the local time.

#include "platform/sys/clock.h"

#include <windows.h>

namespace platform::sys {
namespace {

class HostClock final : public host::Clock {
  public:
    std::uint32_t ticks() override { return ::GetTickCount(); }

    host::TimeOfDay time_of_day() override {
        SYSTEMTIME t{};
        ::GetLocalTime(&t);
        return host::TimeOfDay{t.wHour, t.wMinute, t.wSecond, t.wMilliseconds / 10};
    }

    void wait(std::uint32_t ms) override { ::Sleep(ms); }
};

} // namespace

host::Clock& host_clock() {
    static HostClock own;
    return own;
}

} // namespace platform::sys
