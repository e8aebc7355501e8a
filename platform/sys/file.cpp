// The portable half of the DOS-style files; what the host answers lives in host_file.h.

#include "platform/sys/file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host_file.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"

#include <utility>

namespace platform::sys {

// The path is mapped first, so a bad DOS path throws before the host is asked to open anything.
// The new File then owns the descriptor.
File File::open(const std::string& dos_path, Access access) {
    return File(detail::open_host_file(to_host(dos_path), access));
}

File File::create(const std::string& dos_path) {
    return File(detail::create_host_file(to_host(dos_path)));
}

// The source is left with -1 and nothing written, so its destructor closes nothing.
File::File(File&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), written_(std::exchange(other.written_, false)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The file held until now is closed without a flush and its result dropped, because a
        // noexcept function cannot report it.
        if (fd_ >= 0) detail::close_descriptor(fd_, false);
        fd_ = std::exchange(other.fd_, -1);
        written_ = std::exchange(other.written_, false);
    }
    return *this;
}

File::~File() {
    if (fd_ >= 0) detail::close_descriptor(fd_, false);
}

void File::require_open() const {
    if (fd_ < 0) throw DosError(dos::FileNotOpen);
}

std::size_t File::read(void* buffer, std::size_t n) {
    require_open();
    auto* p = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        // One call may deliver less than asked: for n = 100, 60 and then 40 bytes fill the buffer.
        // Only 0 ends the loop early.
        const std::size_t got = detail::read_some(fd_, p + done, n - done);
        if (got == 0) break;
        done += got;
    }
    return done;
}

void File::read_exact(void* buffer, std::size_t n) {
    // When this throws, the bytes that were there are already in the buffer and the file position
    // has moved past them.
    if (read(buffer, n) != n) throw DosError(dos::DiskReadError);
}

void File::write(const void* buffer, std::size_t n) {
    require_open();
    const auto* p = static_cast<const char*>(buffer);
    std::size_t done = 0;
    while (done < n) {
        const std::size_t put = detail::write_some(fd_, p + done, n - done);
        if (put == 0) throw DosError(dos::DiskWriteError);
        done += put;
        // Set after each successful piece, so a write that fails halfway still makes close() flush
        // what got through.
        written_ = true;
    }
}

void File::seek(std::int64_t position) {
    require_open();
    if (position < 0) throw DosError(dos::InvalidFunction);
    detail::seek_to(fd_, position);
}

std::int64_t File::size() const {
    require_open();
    return detail::size_of(fd_);
}

void File::close() {
    require_open();
    // Both members are reset before the host closes the descriptor. If that fails, the File still
    // counts as closed and its destructor does not close the same number again.
    const int fd = std::exchange(fd_, -1);
    const bool flush = std::exchange(written_, false);
    if (const int err = detail::close_descriptor(fd, flush); err != 0) throw DosError(err);
}

unsigned file_attributes(const std::string& dos_path) {
    return detail::host_attributes(to_host(dos_path));
}

void set_read_only(const std::string& dos_path, bool read_only) {
    detail::set_host_read_only(to_host(dos_path), read_only);
}

bool file_exists(const std::string& dos_path) noexcept {
    try {
        // Mapping the path can throw, and an exception leaving a noexcept function would end the
        // program.
        return detail::host_file_exists(to_host(dos_path));
    } catch (...) {
        return false;
    }
}

bool may_write(const std::string& dos_path) noexcept {
    try {
        return detail::host_may_write(to_host(dos_path));
    } catch (...) {
        return false;
    }
}

void delete_file(const std::string& dos_path) {
    const auto host = to_host(dos_path);
    detail::delete_host_file(host);
    // Reached only when the deletion succeeded, since a failure throws first.
    detail::file_changed(host);
}

void rename_file(const std::string& from_dos, const std::string& to_dos) {
    // Both paths are mapped before anything changes, so an unusable target leaves the source where
    // it was.
    const auto from = to_host(from_dos);
    const auto to = to_host(to_dos);
    detail::rename_host_file(from, to);
    detail::file_changed(to);
}

} // namespace platform::sys
