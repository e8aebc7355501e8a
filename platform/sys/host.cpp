/*
 * Turns an errno or a stat result into DOS terms. Throwing goes through dos_code_for, which probes
 * the parent directory only for ENOENT and leaves other errors to the general table.
 */
#include "platform/sys/host.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <cerrno>

namespace platform::sys::detail {

int dos_code_for(int err, const std::filesystem::path& host) {
    if (err != ENOENT) return dos_code_from_errno(err);
    struct stat st {};
    const auto parent = host.parent_path();
    if (::stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return dos::FileNotFound;
    return dos::PathNotFound;
}

void throw_host_error(int err, const std::filesystem::path& host) {
    throw DosError(dos_code_for(err, host));
}

unsigned dos_attributes(const struct stat& st, std::string_view host_name) {
    unsigned a = S_ISDIR(st.st_mode) ? attr::Directory : attr::Archive;
    if (!(st.st_mode & S_IWUSR)) a |= attr::ReadOnly;
    // The size test and the ".." test keep the two directory links visible, while ".profile" is
    // hidden.
    if (host_name.size() > 1 && host_name.front() == '.' && host_name != "..") a |= attr::Hidden;
    return a;
}

} // namespace platform::sys::detail
