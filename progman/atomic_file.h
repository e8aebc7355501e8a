#pragma once
// Writing a whole file so that readers see either the old or the new one, never a part.

#include <filesystem>
#include <string_view>

namespace progman {

// Writes the file through the platform's file replacement (a new file beside `path`, synced and
// renamed over it, the leftovers of killed writes swept first), readable for everyone. Missing
// directories on the way are made with mode 0700, as for the user's base directories. Throws
// std::system_error for a directory, platform::sys::DosError for the file; nothing is left
// behind on failure.
void write_file_atomically(const std::filesystem::path& path, std::string_view content);

} // namespace progman
