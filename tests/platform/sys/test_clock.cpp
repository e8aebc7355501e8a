#include "platform/backend/headless/fake_clock.h"
#include "platform/host/clock.h"
#include "platform/sys/clock.h"

#include <gtest/gtest.h>

namespace platform::sys::test {
namespace {

class Clocks : public ::testing::Test {
  protected:
    void TearDown() override { host::set_tick_hook({}); }
};

TEST_F(Clocks, ElapsedTimeSurvivesTheWrapOfTheCounter) {
    backend::FakeClock fake;
    fake.now = 0xFFFFFF00u;
    const std::uint32_t start = tick_count();
    fake.now += 0x180;
    EXPECT_EQ(tick_count(), 0x80u);
    EXPECT_EQ(static_cast<std::uint32_t>(tick_count() - start), 0x180u);
}

TEST_F(Clocks, FakeClockStepsOnEveryRead) {
    backend::FakeClock fake;
    fake.step = 10;
    fake.day = {13, 37, 59, 99};
    EXPECT_EQ(tick_count(), 0u);
    EXPECT_EQ(tick_count(), 10u);
    const TimeOfDay t = time_of_day();
    EXPECT_EQ(t.hour, 13);
    EXPECT_EQ(t.minute, 37);
    EXPECT_EQ(t.second, 59);
    EXPECT_EQ(t.hundredth, 99);
}

// A wait under a test's clock takes no time and moves its counter; nested clocks come back in
// the order they were made, the host's last.
TEST_F(Clocks, AWaitMovesATestsClockAndClocksNest) {
    {
        backend::FakeClock outer;
        outer.now = 100;
        {
            backend::FakeClock inner;
            wait_ms(3800);
            EXPECT_EQ(tick_count(), 3800u);
            EXPECT_EQ(outer.now, 100u);
        }
        wait_ms(5);
        EXPECT_EQ(tick_count(), 105u);
    }
    EXPECT_EQ(host::installed_clock(), nullptr) << "the host's clock is in force again";
}

// The host's clock: real time, as the programs run on it.
TEST_F(Clocks, HostClockGivesAPlausibleTimeOfDay) {
    const std::uint32_t a = tick_count();
    const std::uint32_t b = tick_count();
    EXPECT_LT(static_cast<std::uint32_t>(b - a), 1000u);
    const TimeOfDay t = time_of_day();
    EXPECT_TRUE(t.hour >= 0 && t.hour < 24);
    EXPECT_TRUE(t.minute >= 0 && t.minute < 60);
    EXPECT_TRUE(t.second >= 0 && t.second < 60);
    EXPECT_TRUE(t.hundredth >= 0 && t.hundredth < 100);
}

TEST_F(Clocks, TickHookRunsOnEveryReadButNotWithinItself) {
    backend::FakeClock fake;
    int calls = 0;
    host::set_tick_hook([&] {
        ++calls;
        fake.now += 5;
        (void)tick_count(); // the hook may look at the time itself
    });
    EXPECT_EQ(tick_count(), 5u); // the hook runs before the counter is read
    EXPECT_EQ(tick_count(), 10u);
    EXPECT_EQ(calls, 2);
    host::set_tick_hook({});
    (void)tick_count();
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace platform::sys::test
