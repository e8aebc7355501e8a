#pragma once
// Internal: which drive holds a host path.

#include <filesystem>
#include <optional>

namespace platform::sys::detail {

struct DriveHit {
    char letter;                // 'A' to 'Z'
    std::filesystem::path root; // the drive's host directory
    std::filesystem::path rest; // the path below it, relative ("" for the root itself)
};

// The most specific drive whose directory contains the absolute, normal host path `p`.
std::optional<DriveHit> drive_containing(const std::filesystem::path& p);

} // namespace platform::sys::detail
