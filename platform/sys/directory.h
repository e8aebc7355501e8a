#pragma once
// DOS directory services: search with attributes, creation, free space.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::sys {

struct FoundEntry {
    std::string name;       // as on the host
    unsigned attributes = 0; // attr:: bits
    std::int64_t size = 0;
};

// FindFirst/FindNext: the pattern's last component may hold * and ?, matched without regard
// to case. Without attr::Directory in `attributes` only plain files are found; with it,
// directories too. Hidden entries (host names starting with '.') only with attr::Hidden.
class DirectorySearch {
public:
    DirectorySearch(const std::string& dos_pattern, unsigned attributes);
    ~DirectorySearch();
    DirectorySearch(const DirectorySearch&) = delete;
    DirectorySearch& operator=(const DirectorySearch&) = delete;
    // The next entry, or nothing when there are no more (DOS error 18).
    std::optional<FoundEntry> next();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Creates one directory; its parent must exist. Throws DosError (AccessDenied if it exists).
void make_directory(const std::string& dos_path);

// Free bytes on a drive: 0 the current drive (C:), 1 A:, 2 B:, 3 C: ...; -1 when not mapped.
std::int64_t disk_free(int drive);

// The process's error mode: kept and returned, read by nothing else on this host.
unsigned set_error_mode(unsigned mode);
inline constexpr unsigned SEM_FAILCRITICALERRORS = 0x0001;
inline constexpr unsigned SEM_NOOPENFILEERRORBOX = 0x8000;

} // namespace platform::sys
