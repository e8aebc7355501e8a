// The backend's file store hears of every file put in place or removed.

#include "platform/host/file_store.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"

namespace platform::sys {

void detail::file_changed(const std::filesystem::path& host) {
    if (!host::file_changed(host_text(host))) throw DosError(dos::DiskWriteError);
}

} // namespace platform::sys
