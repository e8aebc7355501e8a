// The page's lock: its files live in the browser's storage, which every tab of the page shares,
// so the lock is the store's (the backend gives it through platform/host).

#include "platform/sys/file_lock.h"

#include "platform/host/file_store.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"

namespace platform::sys {

FileLock::FileLock(const std::string& dos_path) {
    try {
        handle_ = host::lock_store(host_text(to_host(dos_path)));
    } catch (const DosError&) {
    }
}

FileLock::~FileLock() {
    host::unlock_store(handle_);
}

} // namespace platform::sys
