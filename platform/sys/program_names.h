#pragma once
// What the running program is called. Its entry tells the platform once, before anything else;
// the platform names no program of its own.

#include <string_view>

namespace platform::sys {

struct ProgramNames {
    std::string_view product; // as people write it: the --version line, its folders on Windows
    std::string_view folder;  // as its folders are named on POSIX hosts
};

// The names live as long as the program (literals). Until they are set both are empty, and the
// platform keeps no files of its own for the program (no cache).
void set_program_names(const ProgramNames& names);
const ProgramNames& program_names();

} // namespace platform::sys
