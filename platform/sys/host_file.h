#pragma once
// Internal: what File and the file services ask of the host, each host in a file of its own
// (host_file_posix.cpp, host_file_win32.cpp). A File keeps a descriptor of the host's C
// run-time library, which on Windows owns the Win32 handle. Every failure throws DosError.

#include "platform/sys/file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace platform::sys::detail {

namespace fs = std::filesystem;

// The descriptor of an existing plain file, opened as File::open says.
int open_host_file(const fs::path& host, Access access);
// The descriptor of a new or emptied file, opened read-write as File::create says.
int create_host_file(const fs::path& host);
// One read of up to `n` bytes: how many came, 0 at the end of the file.
std::size_t read_some(int fd, void* buffer, std::size_t n);
// One write of up to `n` bytes: how many went, 0 when the disk took none.
std::size_t write_some(int fd, const void* buffer, std::size_t n);
void seek_to(int fd, std::int64_t position);
std::int64_t size_of(int fd);
// Closes the descriptor, first flushing what was written to the disk when `flush`: the DOS
// code of the first failure, 0 for none.
int close_descriptor(int fd, bool flush) noexcept;

unsigned host_attributes(const fs::path& host);
void set_host_read_only(const fs::path& host, bool read_only);
bool host_file_exists(const fs::path& host);
bool host_may_write(const fs::path& host);
void delete_host_file(const fs::path& host);
void rename_host_file(const fs::path& from, const fs::path& to);

} // namespace platform::sys::detail
