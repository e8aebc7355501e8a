#pragma once
// DOS-style files: open with an access mode, create, read, write, seek, close.
// Every failure throws DosError. The read-only attribute is the missing owner-write bit and is
// honoured for every user, root included.

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform::sys {

enum class Access { Read, Write, ReadWrite };

class File {
  public:
    File() = default;
    // Opens an existing plain file: FileNotFound, or PathNotFound for a missing directory on
    // the way. Write access fails with AccessDenied on a read-only file or medium; a directory
    // is AccessDenied for every access.
    static File open(const std::string& dos_path, Access access);
    // Creates a file, or empties an existing one (never a read-only one: AccessDenied); opened
    // read-write. A new file named .EXE, .COM or .BAT gets the execute bits (within the umask).
    static File create(const std::string& dos_path);

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File(); // closes silently; call close() to see errors

    bool is_open() const noexcept { return fd_ >= 0; }
    // Reads up to n bytes; returns how many were read (fewer only at the end of the file).
    std::size_t read(void* buffer, std::size_t n);
    // Reads exactly n bytes or throws DosError(DiskReadError).
    void read_exact(void* buffer, std::size_t n);
    // Writes all n bytes or throws (DiskWriteError when the disk is full).
    void write(const void* buffer, std::size_t n);
    void seek(std::int64_t position);
    std::int64_t size() const;
    // Closes the file; a written file is first flushed to the disk, so that a full disk or a
    // failing medium is reported here at the latest. FileNotOpen when it is not open.
    void close();
    int host_fd() const noexcept { return fd_; }

  private:
    explicit File(int fd) : fd_(fd) {}
    void require_open() const;
    int fd_ = -1;
    bool written_ = false;
};

// DOS file attributes.
namespace attr {
inline constexpr unsigned ReadOnly = 0x01;
inline constexpr unsigned Hidden = 0x02;
inline constexpr unsigned System = 0x04;
inline constexpr unsigned Volume = 0x08;
inline constexpr unsigned Directory = 0x10;
inline constexpr unsigned Archive = 0x20;
} // namespace attr

// Attributes of an existing file or directory; throws DosError when it does not exist.
unsigned file_attributes(const std::string& dos_path);
// Read-only takes every write bit away; writable gives back the owner's.
void set_read_only(const std::string& dos_path, bool read_only);
// True for an existing plain file (not a directory); false for any path it cannot use.
bool file_exists(const std::string& dos_path) noexcept;
// True when this user may change the file or directory on the host: its permissions and its
// medium allow writing, and a file is not read-only. False for a path it cannot use.
bool may_write(const std::string& dos_path) noexcept;
// Deletes a plain file; AccessDenied for a read-only file or a directory.
void delete_file(const std::string& dos_path);
// Renames atomically, replacing an existing target unless that is read-only (AccessDenied);
// used for saving safely. NotSameDevice when the two lie on different host file systems.
void rename_file(const std::string& from_dos, const std::string& to_dos);

} // namespace platform::sys
