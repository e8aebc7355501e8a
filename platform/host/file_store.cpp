/*
 * Holds what a backend installs for its store in function-local statics, which exist from first
 * use, so the order of static initialization does not matter. Setters replace a value whole, and
 * later calls see the new one.
 */
#include "platform/host/file_store.h"

namespace platform::host {
namespace {

std::function<bool(const std::string&)>& change_hook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

bool& in_browser() {
    static bool in = false;
    return in;
}

StoreLock& store_lock() {
    static StoreLock hooks;
    return hooks;
}

} // namespace

void set_file_change_hook(std::function<bool(const std::string& host_path)> hook) {
    change_hook() = std::move(hook);
}

bool file_changed(const std::string& host_path) {
    // Without a hook the change counts as stored.
    return !change_hook() || change_hook()(host_path);
}

void set_store_in_browser(bool browser) {
    in_browser() = browser;
}

bool store_in_browser() {
    return in_browser();
}

void set_store_lock(StoreLock hooks) {
    store_lock() = std::move(hooks);
}

int lock_store(const std::string& host_path) {
    // Without a lock function the token is negative, which unlock_store ignores.
    return store_lock().lock ? store_lock().lock(host_path) : -1;
}

void unlock_store(int token) {
    if (token >= 0 && store_lock().unlock) store_lock().unlock(token);
}

} // namespace platform::host
