#pragma once
// A test's clock: fixed time of day, ticks advanced by the test or by `step` on every read.

#include "platform/host/clock.h"

#include <cstdint>

namespace platform::backend {

class FakeClock final : public host::Clock {
  public:
    std::uint32_t now = 0;
    std::uint32_t step = 0;
    host::TimeOfDay day{};
    std::uint32_t ticks() override {
        std::uint32_t t = now;
        now += step;
        return t;
    }
    host::TimeOfDay time_of_day() override { return day; }
};

} // namespace platform::backend
