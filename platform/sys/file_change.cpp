// The backend's file store hears of every file put in place or removed.

#include "platform/backend/file_store.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"

#include <utility>

namespace platform::sys {

namespace {

std::function<bool(const std::string&)>& change_hook() {
    static std::function<bool(const std::string&)> hook;
    return hook;
}

} // namespace

void detail::file_changed(const std::filesystem::path& host) {
    if (change_hook() && !change_hook()(host_text(host))) throw DosError(dos::DiskWriteError);
}

void set_file_change_hook(std::function<bool(const std::string& host_path)> hook) {
    change_hook() = std::move(hook);
}

} // namespace platform::sys
