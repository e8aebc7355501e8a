#pragma once
// Reading a file of the user's own cache or data directories, which any program of the user
// may have put there: a link, a pipe or a device in its place is not followed, not waited for
// and not read without end.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::sys {

// The whole of the plain file at `host` when it holds at most `limit` bytes; nothing when it is
// missing, a link, not a plain file, larger, or cannot be read.
std::optional<std::string> read_outside_file(const std::filesystem::path& host, std::size_t limit);

} // namespace platform::sys
