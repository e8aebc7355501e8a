#pragma once
// DOS paths on top of the host: drive letters mapped to host directories.
//
// C: is the user's home directory and Z: is /; DNK_DRIVE_<letter>=<host dir> adds or replaces
// one. Names match without regard to case; ".." never climbs above a drive's directory; a name
// with a character DOS forbids is refused with DosError(PathNotFound).

#include <filesystem>
#include <optional>
#include <string>

namespace platform::sys {

// Host directory of a drive letter (either case), or nothing when the drive is not mapped.
std::optional<std::filesystem::path> drive_root(char letter);

// Re-reads the drive map from the environment (tests change DNK_DRIVE_x between cases).
void reload_drive_map();

// The host path of a DOS path. Existing components are found case-insensitively; missing ones
// keep the case given. Relative paths start at the host's current directory, "C:name" at the
// drive's root. Throws DosError for an unmapped drive or a forbidden character.
std::filesystem::path to_host(const std::string& dos_path);

// The DOS form of a host path, through the most specific drive whose directory contains it.
std::string to_dos(const std::filesystem::path& host_path);

// Full DOS path of the running executable, e.g. "Z:\WORK\BUILD\DNK\dnk.exe".
std::string module_file_name();

// The directory part of a DOS path, cut after its last backslash (the backslash stays).
std::string dos_directory_of(const std::string& dos_path);

} // namespace platform::sys
