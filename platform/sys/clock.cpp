#include "platform/sys/clock.h"

#include "platform/backend/clock.h"
#include "platform/sys/host_clock.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace platform::sys {
namespace {

std::atomic<Clock*> installed{nullptr};

std::mutex hook_mutex;
std::shared_ptr<const std::function<void()>> tick_hook;
thread_local bool in_hook = false;

Clock& current() {
    Clock* c = installed.load();
    return c ? *c : detail::host_clock();
}

void run_tick_hook() {
    if (in_hook) return; // the hook may read the counter itself
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(hook_mutex);
        hook = tick_hook;
    }
    if (!hook) return;
    in_hook = true;
    struct Reset {
        ~Reset() { in_hook = false; }
    } reset;
    (*hook)();
}

} // namespace

std::uint32_t tick_count() {
    run_tick_hook();
    return current().ticks();
}

TimeOfDay time_of_day() {
    return current().time_of_day();
}

void set_clock(Clock* clock) {
    installed.store(clock);
}

void set_tick_hook(std::function<void()> hook) {
    auto next = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
    std::lock_guard lock(hook_mutex);
    tick_hook = std::move(next);
}

} // namespace platform::sys
