#pragma once
// A test's clock: fixed time of day, ticks advanced by the test or by `step` on every read.

#include "platform/backend/clock.h"

#include <cstdint>

namespace platform::backend {

class FakeClock final : public sys::Clock {
  public:
    std::uint32_t now = 0;
    std::uint32_t step = 0;
    sys::TimeOfDay day{};
    std::uint32_t ticks() override {
        std::uint32_t t = now;
        now += step;
        return t;
    }
    sys::TimeOfDay time_of_day() override { return day; }
};

} // namespace platform::backend
