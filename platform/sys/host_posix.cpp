/*
 * Turns errno values and stat results into DOS error codes and attribute bits. When the path is
 * known, throw_host_error goes through dos_code_for, which settles ENOENT itself and leaves every
 * other value to the table in dos_code_from_errno.
 */
#include "platform/sys/host.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <cerrno>

namespace platform::sys {

int dos_code_from_errno(int err) {
    switch (err) {
    case ENOENT:
        return dos::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return dos::PathNotFound;
    case EMFILE:
    case ENFILE:
        return dos::TooManyOpenFiles;
    case EBADF:
        return dos::InvalidHandle;
    case ENOMEM:
        return dos::NotEnoughMemory;
    case EXDEV:
        return dos::NotSameDevice;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return dos::DiskWriteError;
    case EIO:
        return dos::ReadFault;
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
        return dos::DriveNotReady;
    case EINVAL:
        return dos::InvalidFunction;
    default:
        return dos::AccessDenied; // EACCES, EPERM, EROFS, EEXIST, EISDIR, ENOTEMPTY, ...
    }
}

namespace detail {

int dos_code_for(int err, const std::filesystem::path& host) {
    if (err != ENOENT) return dos_code_from_errno(err);
    // ENOENT does not say which part is missing, so the parent is looked up: for /a/b/c.txt, an
    // existing directory /a/b gives FileNotFound, anything else PathNotFound.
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
    // Only the owner's write bit counts, whoever runs the program: a plain file of mode 0444 gets
    // Archive and ReadOnly.
    if (!(st.st_mode & S_IWUSR)) a |= attr::ReadOnly;
    // ".profile" is hidden; "." and ".." are not.
    if (host_name.size() > 1 && host_name.front() == '.' && host_name != "..") a |= attr::Hidden;
    return a;
}

} // namespace detail
} // namespace platform::sys
