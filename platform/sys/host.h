#pragma once
// Internal: POSIX file-system results seen through DOS eyes.

#include "platform/sys/host_fs.h"

#include <filesystem>
#include <string_view>
#include <sys/stat.h>

namespace platform::sys::detail {

// The DOS code of errno `err` from a call on `host`: a missing name is FileNotFound when its
// directory exists and PathNotFound when the directory is missing too.
int dos_code_for(int err, const std::filesystem::path& host);
[[noreturn]] void throw_host_error(int err, const std::filesystem::path& host);

// DOS attributes of a host entry: Directory, ReadOnly (no owner-write bit), Hidden (a name
// starting with a dot), Archive (every plain file).
unsigned dos_attributes(const struct stat& st, std::string_view host_name);

} // namespace platform::sys::detail
