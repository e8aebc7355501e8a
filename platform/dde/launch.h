#pragma once
// Starting a service's program in the background.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::dde {

// The program of a service application: a name holding '/' is taken as the host path itself;
// any other name, in lower case, is looked for beside the running program first and then in
// the directories of PATH. On Windows a name holding '\' or '/' is the path, and any other is
// looked for beside the running program only, with ".exe" added where it has no extension.
// Nothing when no executable file of that name is found.
std::optional<std::filesystem::path> find_application(const std::string& application);

// Starts the program without arguments, detached from us: its own session, no terminal,
// standard input and output on /dev/null, none of our other descriptors, and never our child
// (nothing is left for us to reap); on Windows without a console and none of our handles.
// False when it could not be started.
bool start_detached(const std::filesystem::path& program);

} // namespace platform::dde
