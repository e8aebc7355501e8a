#pragma once
// Writing a whole file so that readers see either the old or the new one, never a part.

#include <filesystem>
#include <string_view>

namespace progman {

// Writes into a new file beside `path`, flushes it to the disk and renames it over `path`.
// Missing directories on the way are made with mode 0700, as for the user's base directories.
// Throws std::system_error; nothing is left behind on failure.
void write_file_atomically(const std::filesystem::path& path, std::string_view content);

} // namespace progman
