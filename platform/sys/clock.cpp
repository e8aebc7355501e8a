/*
 * Picks the clock anew on each call, the installed one before the host's, so a change takes effect
 * at once.
 */
#include "platform/sys/clock.h"

#include "platform/host/clock.h"

namespace platform::sys {
namespace {

host::Clock& current() {
    host::Clock* c = host::installed_clock();
    return c ? *c : host_clock();
}

} // namespace

std::uint32_t tick_count() {
    // Comes before the read, so the count includes time the hook took.
    host::run_tick_hook();
    return current().ticks();
}

TimeOfDay time_of_day() {
    return current().time_of_day();
}

void wait_ms(std::uint32_t ms) {
    current().wait(ms);
}

} // namespace platform::sys
