#pragma once
// The two options every program answers without a display: --help and --version, in the
// player's language, on standard output, under the name the program was called by. Anything else on
// the command line that the program does not take is an error reported on standard error.

#include <optional>
#include <string_view>

namespace platform::sys {

struct ProgramInfo {
    std::string_view title;   // what the program is
    std::string_view options; // the program's own options, one "  --x  text" line each, or ""
    std::string_view details; // further paragraphs of the help, or ""
};

// The program's version, as the build knows it.
std::string_view program_version();

// Returns the exit code when the program ends here (0 after --help or --version, 2 for an
// unknown argument), nothing when it goes on. With `own_arguments`, arguments other than
// --help and --version are left to the program.
std::optional<int> answer_command_line(int argc, const char* const* argv, const ProgramInfo& info,
                                       bool own_arguments = false);

} // namespace platform::sys
