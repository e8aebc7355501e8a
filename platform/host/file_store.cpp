#include "platform/host/file_store.h"

namespace platform::host {
namespace {

std::function<bool(const std::string&)>& change_hook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

} // namespace

void set_file_change_hook(std::function<bool(const std::string& host_path)> hook) {
    change_hook() = std::move(hook);
}

bool file_changed(const std::string& host_path) {
    return !change_hook() || change_hook()(host_path);
}

} // namespace platform::host
