#pragma once
// DOS directory services: search with attributes, creation, free space, error mode.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::sys {

struct FoundEntry {
    std::string name;        // as on the host
    unsigned attributes = 0; // attr:: bits
    std::int64_t size = 0;   // 0 for a directory
};

// FindFirst/FindNext. The pattern's last name may hold * and ?, matched without regard to
// case ("*.*" matches every name, also one without a dot); a last name without wildcards finds
// that one entry. Plain files, read-only ones included, are always found; directories only
// with attr::Directory in `attributes`, hidden entries (host names starting with '.') only with
// attr::Hidden. "." and ".." are never reported, nor anything that is neither a plain file nor
// a directory. Entries come in the host's byte order of names.
//
// Like FindFirst, a failed search reports a code rather than throwing: a forbidden character,
// an unmapped drive or a missing directory give no entries and error() PathNotFound.
class DirectorySearch {
  public:
    DirectorySearch(const std::string& dos_pattern, unsigned attributes);
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;
    // The next entry, or nothing when there are no more (DOS error 18).
    std::optional<FoundEntry> next();
    // 0 while entries remain, NoMoreFiles after the last one, or why the search failed.
    int error() const noexcept;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Creates one directory; its parent must exist (PathNotFound otherwise). AccessDenied when the
// name exists already or the medium is read-only.
void make_directory(const std::string& dos_path);
// Creates a directory with every missing parent; one that exists already is left as it is.
// Throws as make_directory does for the first one that cannot be made.
void make_directories(const std::string& dos_path);

// Free bytes on a drive for the user: 0 the current drive (C:), 1 A:, 2 B:, 3 C: ...;
// -1 when the drive is not mapped or cannot be asked.
std::int64_t disk_free(int drive);

// The process's error mode: kept and returned, read by nothing else on this host.
unsigned set_error_mode(unsigned mode);
inline constexpr unsigned SEM_FAILCRITICALERRORS = 0x0001;
inline constexpr unsigned SEM_NOOPENFILEERRORBOX = 0x8000;

} // namespace platform::sys
