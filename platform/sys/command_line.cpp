/*
 * Answers --help and --version on standard output and refuses unknown arguments on standard error.
 * The result is an exit code, 0 after an answer and 2 after a refusal; no value means that the
 * program should go on.
 */
#include "platform/sys/command_line.h"

#include "platform/sys/program_names.h"
#include "platform/texts/platform_texts.h"

#include <cstdio>
#include <string>

namespace platform::sys {

namespace {

using texts::Text;

void print(std::FILE* to, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to);
}

// The program's own name, without the folder it was called from (a Windows program is called
// by its full path with backslashes).
std::string called_as(const char* argv0) {
    const std::string_view a = argv0 ? argv0 : "";
    // Either separator counts, so C:\APPS/GAME.EXE gives GAME.EXE; a null or empty argv[0] gives
    // an empty name.
    const std::size_t slash = a.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? a : a.substr(slash + 1));
}

std::string line(Text t) {
    return std::string(texts::get(t)) + "\n";
}

std::string help_text(const std::string& command, const ProgramInfo& info) {
    std::string t = fill(texts::get(Text::Usage), {command}) + "\n" + std::string(info.title) +
                    "\n\n" + line(Text::Options) + std::string(info.options) +
                    line(Text::HelpOption) + line(Text::VersionOption);
    if (!info.details.empty()) t += "\n" + std::string(info.details);
    return t;
}

} // namespace

std::string_view program_version() {
    return DNK_VERSION;
}

std::optional<int> answer_command_line(int argc, const char* const* argv, const ProgramInfo& info,
                                       bool own_arguments) {
    const std::string command = called_as(argc > 0 ? argv[0] : nullptr);
    // Looks through all arguments before refusing one, so "x --help" still prints the help. When
    // both options are given, the first one wins.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            print(stdout, help_text(command, info));
            return 0;
        }
        if (arg == "--version") {
            const std::string_view product = program_names().product;
            // With a product the line reads "command (product) version", without one "command
            // version".
            const std::string of = product.empty() ? " " : " (" + std::string(product) + ") ";
            print(stdout,
                  command + of + std::string(program_version()) + "\n" + line(Text::Licence));
            return 0;
        }
    }
    // A program with arguments of its own judges the rest itself. Otherwise any argument left is
    // unknown, and the first is the one reported.
    if (own_arguments || argc < 2) return std::nullopt;
    print(stderr, fill(texts::get(Text::UnknownArgument), {command, argv[1]}) + "\n" +
                      fill(texts::get(Text::MoreWithHelp), {command}) + "\n");
    return 2;
}

} // namespace platform::sys
