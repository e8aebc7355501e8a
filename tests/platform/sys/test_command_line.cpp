/*
 * Feeds made-up argument lists to answer_command_line and compares the exit code and both output
 * streams with the exact German wording. All calls go through one helper, which captures what the
 * function prints and returns it together with the code. An empty code stands for a command line
 * that is left to the program to act on.
 */
#include "platform/sys/command_line.h"
#include "platform/sys/program_names.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace platform::sys {
namespace {

// The help prints these at three places: below the usage line, ahead of the built-in options, and
// last after a blank line.
const ProgramInfo info{"Ein Spiel.", "  --x=N  etwas\n", "Mehr Text.\n"};

struct Answer {
    std::optional<int> code;
    std::string out, err;
};

// The call must finish before the captures are read, since reading a capture also ends it. The
// array has no null pointer at its end, so only the count bounds it.
Answer answer(std::vector<const char*> args, bool own = false) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const auto code = answer_command_line(static_cast<int>(args.size()), args.data(), info, own);
    return {code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

TEST(CommandLine, HelpAndVersionAnswerInGermanUnderTheCalledName) {
    const Answer help = answer({"/usr/games/denko-maxidrall", "--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out,
              "Aufruf: denko-maxidrall [OPTION]\nEin Spiel.\n\nOptionen:\n  --x=N  etwas\n"
              "  --help     diese Hilfe zeigen und beenden\n"
              "  --version  die Version zeigen und beenden\n\nMehr Text.\n");
    EXPECT_EQ(help.err, "");

    // The expected lines below use the same function, so an empty version would pass unnoticed
    // there.
    EXPECT_FALSE(program_version().empty());
    const std::string licence = "\nLizenz: MIT, siehe die Datei LICENSE.\n";
    const Answer unnamed = answer({"dnk.exe", "--version"});
    EXPECT_EQ(unnamed.code, 0);
    EXPECT_EQ(unnamed.out, "dnk.exe " + std::string(program_version()) + licence);
    // Windows calls a program by its full path.
    const Answer windows = answer({"C:\\DNK\\DNK.EXE", "--version"});
    EXPECT_EQ(windows.code, 0);
    EXPECT_EQ(windows.out, "DNK.EXE " + std::string(program_version()) + licence);
    // The product is the one the program named.
    set_program_names({"Knobelei", "knobelei"});
    const Answer named = answer({"dnk.exe", "--version"});
    // Taken back at once, or later version lines would still carry the name in brackets.
    set_program_names({});
    EXPECT_EQ(named.out, "dnk.exe (Knobelei) " + std::string(program_version()) + licence);
}

TEST(CommandLine, OtherArgumentsAreAnErrorUnlessTheProgramTakesThem) {
    EXPECT_EQ(answer({"dnk.exe"}).code, std::nullopt);

    const Answer unknown = answer({"./dnk.exe", "-h"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "dnk.exe: unbekanntes Argument „-h“\nMehr dazu mit „dnk.exe --help“.\n");

    // With own set, an unknown argument is passed over, yet --help after it is still answered.
    EXPECT_EQ(answer({"progman", "--x=3"}, true).code, std::nullopt);
    EXPECT_EQ(answer({"progman", "--x=3", "--help"}, true).code, 0);
}

} // namespace
} // namespace platform::sys
