#pragma once
// DOS paths on top of the host: drive letters mapped to host directories.
//
// C: is the user's home directory and Z: is /; DNK_DRIVE_<letter>=<host dir> adds or replaces
// one (an empty value takes it away). The map is read at first use. Only the backslash
// separates names. Names match without regard to case (ASCII and Latin-1 letters); a missing
// name keeps the case it is given. "." and ".." are resolved by name, and ".." never climbs
// above the drive's directory. A name with a character DOS forbids (" * + , / : ; < = > ? [ ] |
// or a control character) is refused with DosError(PathNotFound), as is an unmapped drive;
// the host directories that the program lives in are taken as they are.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sys {

// Host directory of a drive letter (either case), or nothing when the drive is not mapped.
std::optional<std::filesystem::path> drive_root(char letter);

// Re-reads the drive map from the environment (tests change DNK_DRIVE_x between cases).
void reload_drive_map();

// The host path of a DOS path. "C:\name" and "C:name" start at the drive's directory, "\name"
// at the current drive's (C:). A path without a drive continues from the host's working
// directory, and its ".." stops at the directory of the drive holding that (at / when no
// drive holds it).
std::filesystem::path to_host(const std::string& dos_path);

// The DOS form of a host path, through the most specific drive whose directory contains it,
// keeping the host's case. Throws DosError(PathNotFound) when no drive contains it.
std::string to_dos(const std::filesystem::path& host_path);

// A host path from UTF-8 text, and the UTF-8 text of a host path, alike on every host (Windows
// keeps its paths in UTF-16).
std::filesystem::path host_path(std::string_view utf8);
std::string host_text(const std::filesystem::path& p);

// The running executable's host path, as the host tells it; nothing where it cannot.
std::optional<std::filesystem::path> executable_path();
// Full DOS path of the running executable, e.g. "Z:\work\build\dnk\dnk.exe".
std::string module_file_name();

// The directory part of a DOS path, cut after its last backslash (the backslash stays);
// empty when there is none.
std::string dos_directory_of(const std::string& dos_path);

} // namespace platform::sys
