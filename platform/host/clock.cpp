/*
 * Keeps the replaceable clock and the tick hook. The clock is a bare atomic pointer, while the
 * hook is shared and guarded by a mutex, so it can be exchanged while another thread runs it.
 */
#include "platform/host/clock.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace platform::host {
namespace {

std::atomic<Clock*> installed{nullptr};

std::mutex hook_mutex;
std::shared_ptr<const std::function<void()>> tick_hook;
// One flag per thread: a hook running on one thread doesn't keep another from running it.
thread_local bool in_hook = false;

} // namespace

Clock* set_clock(Clock* clock) {
    return installed.exchange(clock);
}

Clock* installed_clock() {
    return installed.load();
}

void set_tick_hook(std::function<void()> hook) {
    auto next = hook ? std::make_shared<const std::function<void()>>(std::move(hook)) : nullptr;
    std::lock_guard lock(hook_mutex);
    tick_hook = std::move(next);
}

void run_tick_hook() {
    if (in_hook) return;
    std::shared_ptr<const std::function<void()>> hook;
    {
        std::lock_guard lock(hook_mutex);
        // The copy keeps the hook alive if it is replaced meanwhile. Calling it after the lock is
        // released lets the hook itself call set_tick_hook() without a deadlock.
        hook = tick_hook;
    }
    if (!hook) return;
    in_hook = true;
    // Clears the flag even when the hook throws.
    struct Reset {
        ~Reset() { in_hook = false; }
    } reset;
    (*hook)();
}

} // namespace platform::host
