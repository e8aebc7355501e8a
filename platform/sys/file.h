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
    // Opens an existing file. Write access fails with AccessDenied on a read-only file or medium.
    static File open(const std::string& dos_path, Access access);
    // Creates a file, or empties an existing one (never a read-only one); opened read-write.
    // A new file named .EXE, .COM or .BAT gets the execute bits.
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
    void close();
    int host_fd() const noexcept { return fd_; }

private:
    explicit File(int fd) : fd_(fd) {}
    int fd_ = -1;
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
void set_read_only(const std::string& dos_path, bool read_only);
bool file_exists(const std::string& dos_path) noexcept;
void delete_file(const std::string& dos_path);
// Renames within one drive, replacing an existing target (used for saving safely).
void rename_file(const std::string& from_dos, const std::string& to_dos);

} // namespace platform::sys
