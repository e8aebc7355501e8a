#pragma once
// Where services listen: one socket per service in a directory only the user can enter,
// $XDG_RUNTIME_DIR/dnk-dde/; without a usable runtime directory $XDG_CACHE_HOME/dnk-dde/
// (normally ~/.cache/dnk-dde/), which no other user can make first; and only where that will
// not do either (no home, or one too deep for a socket's address) /tmp/dnk-dde-<uid>/.

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform::dde {

// The directory, checked to be a real directory (not a symbolic link) owned by the user and
// closed to everybody else. With `create`, a missing one is made (mode 0700). Nothing when it
// is missing or fails a check.
std::optional<std::filesystem::path> socket_directory(bool create);

// <directory>/<service in lower case><suffix>, e.g. "progman.sock". Nothing for an invalid
// name, a missing directory or a path too long for a socket address.
std::optional<std::filesystem::path> service_file(std::string_view service, std::string_view suffix,
                                                  bool create);

} // namespace platform::dde
