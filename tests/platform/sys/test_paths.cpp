/*
 * Checks how DOS path names become host paths and back, covering letter case, dots, drive letters,
 * forbidden characters and the program's own location. The fixture builds a small tree below the
 * directory that TempDrive maps as T:, and a test that needs further drives adds them with
 * map_drive, which takes effect at once. Refusals are compared as DOS error codes through
 * dos_code_of. The last fixture test starts a separate program to see the same rules at work from
 * outside.
 */
#include "platform/sys/directory.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/sys/user_dirs.h"
#include "temp_drive.h"

#include <cstdlib>
#include <unistd.h>

namespace platform::sys::test {
namespace {

namespace fs = std::filesystem;

class Paths : public TempDrive {
  protected:
    // The base class has to run first, because it creates the root that put writes below. The two
    // files in both differ only in case, which needs a host file system that tells them apart.
    void SetUp() override {
        TempDrive::SetUp();
        put("Game/DNK.EXE");
        put("Game/Sounds.dat");
        put("\xC3\x84rger/x.txt"); // Ärger
        put("both/abc");
        put("both/ABC");
    }
};

// A component that exists takes its spelling from the disk, whatever case was asked for, and one
// that does not keeps the caller's: T:\GAME\NEW\File.Txt becomes Game/NEW/File.Txt. Going up from
// the top of the drive stays at the top.
TEST_F(Paths, MapsDosPathsOntoTheDrive) {
    struct Case {
        const char* dos;
        const char* host; // below the drive's directory
    } cases[] = {
        {"T:\\GAME\\dnk.exe", "Game/DNK.EXE"},
        {"t:\\game\\sounds.DAT", "Game/Sounds.dat"},
        {"T:\\GAME\\NEW\\File.Txt", "Game/NEW/File.Txt"},
        {"T:\\Missing\\Deeper\\DNK.EXE", "Missing/Deeper/DNK.EXE"},
        {"T:\\\xC3\xA4RGER\\X.TXT", "\xC3\x84rger/x.txt"}, // äRGER finds Ärger
        {"T:\\both\\ABC", "both/ABC"},
        {"T:\\both\\abc", "both/abc"},
        {"T:\\both\\Abc", "both/ABC"}, // neither exact: the first in byte order
        {"T:\\..\\..\\GAME", "Game"},
        {"T:\\GAME\\..\\..\\..\\x", "x"},
        {"T:\\.\\GAME\\.\\DNK.EXE", "Game/DNK.EXE"},
        {"T:\\GAME\\\\DNK.EXE", "Game/DNK.EXE"},
        {"T:GAME\\DNK.EXE", "Game/DNK.EXE"},
        {"T:\\GAME\\", "Game"},
        {"T:\\", ""},
        {"T:", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dos);
        // An empty host entry means the root itself. Joining it with an empty path would add a
        // trailing separator, and the two paths would compare unequal.
        EXPECT_EQ(to_host(c.dos), *c.host ? root / c.host : root);
    }
}

TEST_F(Paths, RelativePathsStartAtTheWorkingDirectoryAndStayOnItsDrive) {
    fs::current_path(root / "Game");
    EXPECT_EQ(to_host("dnk.exe"), root / "Game/DNK.EXE");
    EXPECT_EQ(to_host("..\\BOTH\\abc"), root / "both/abc");
    EXPECT_EQ(to_host("..\\..\\..\\..\\game"), root / "Game");

    // Both T: and C: now hold the working directory. C: is the closer one, so a leading backslash
    // starts at Game and no longer at root.
    map_drive('C', root / "Game");
    EXPECT_EQ(to_host("\\SOUNDS.DAT"), root / "Game/Sounds.dat"); // the current drive is C:
}

TEST_F(Paths, ForbiddenCharactersAreRefusedByEveryOperation) {
    // The slash is in the list too: it is refused like the rest and does not separate directories.
    const std::string forbidden = "\"*+,/:;<=>?[]|\x01\x1f";
    for (char ch : forbidden) {
        const std::string name = std::string("T:\\Game\\a") + ch + "b.txt";
        SCOPED_TRACE(testing::Message() << "character " << int(ch));
        EXPECT_EQ(dos_code_of([&] { to_host(name); }), dos::PathNotFound);
        EXPECT_EQ(dos_code_of([&] { File::open(name, Access::Read); }), dos::PathNotFound);
        EXPECT_EQ(dos_code_of([&] { File::create(name); }), dos::PathNotFound);
        EXPECT_EQ(dos_code_of([&] { make_directory(name); }), dos::PathNotFound);
        EXPECT_EQ(dos_code_of([&] { file_attributes(name); }), dos::PathNotFound);
        EXPECT_EQ(dos_code_of([&] { delete_file(name); }), dos::PathNotFound);
        EXPECT_FALSE(file_exists(name));
        // In a search the last component may be a pattern, so these two are legal there.
        if (ch != '*' && ch != '?') {
            EXPECT_EQ(DirectorySearch(name, attr::Directory).error(), dos::PathNotFound);
        }
    }
    // Still just the two files from SetUp, so no refused create or make_directory left anything
    // behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "Game"), fs::directory_iterator()), 2);
    // Wildcards are refused in a directory component as well, and so is a colon after the one of
    // the drive.
    EXPECT_EQ(dos_code_of([] { to_host("T:\\GA*E\\DNK.EXE"); }), dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { to_host("T:\\GAME:X"); }), dos::PathNotFound);
}

TEST_F(Paths, UnmappedDrivesDoNotExist) {
    map_drive('Q', "");
    EXPECT_FALSE(drive_root('Q').has_value());
    EXPECT_FALSE(drive_root('q').has_value());
    EXPECT_EQ(dos_code_of([] { to_host("Q:\\DNK"); }), dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { File::open("Q:\\DNK\\DNK.EXE", Access::Read); }), dos::PathNotFound);
    EXPECT_FALSE(drive_root('1').has_value());
}

TEST_F(Paths, DriveMapComesFromTheEnvironment) {
    // This test has set neither drive yet: Z: stands for the host's root, and C: has a directory
    // too. The setting for C: further down takes precedence over that.
    EXPECT_EQ(drive_root('Z'), fs::path("/"));
    EXPECT_TRUE(drive_root('C').has_value());
    map_drive('r', root / "Game"); // lower-case letter in the setting
    EXPECT_EQ(drive_root('R'), root / "Game");
    map_drive('C', root / "both");
    EXPECT_EQ(drive_root('c'), root / "both");
}

TEST_F(Paths, ToDosTakesTheMostSpecificDrive) {
    EXPECT_EQ(to_dos(root / "Game/DNK.EXE"), "T:\\Game\\DNK.EXE");
    EXPECT_EQ(to_dos(root), "T:\\");
    map_drive('U', root / "Game");
    EXPECT_EQ(to_dos(root / "Game/DNK.EXE"), "U:\\DNK.EXE");
    // The dots are resolved before a drive is chosen. The text of this path begins with U:'s
    // directory, but the file lies outside it, so T: is named.
    EXPECT_EQ(to_dos(root / "Game/../both/abc"), "T:\\both\\abc");
    EXPECT_EQ(to_host(to_dos(root / "Game/Sounds.dat")), root / "Game/Sounds.dat");

    // Z: can name any host path, so to_dos finds no drive only once Z: is gone and C: points away
    // from /etc.
    map_drive('Z', "");
    map_drive('C', root);
    EXPECT_EQ(dos_code_of([] { to_dos("/etc"); }), dos::PathNotFound);
}

TEST_F(Paths, ModuleFileNameMapsBackToTheExecutable) {
    // Which letter comes back depends on the drives in force, so only the form and the way back
    // through to_host are checked here.
    const std::string dos = module_file_name();
    ASSERT_GE(dos.size(), 3u);
    EXPECT_EQ(dos.substr(1, 2), ":\\");
    EXPECT_EQ(to_host(dos), fs::canonical("/proc/self/exe"));

    // With the executable's directory mapped, that drive is the one named.
    map_drive('X', fs::canonical("/proc/self/exe").parent_path());
    EXPECT_EQ(module_file_name(), "X:\\" + fs::canonical("/proc/self/exe").filename().string());
}

// A program's own data lies in the user's data directory, in a folder of the name it gives.
TEST(ProgramDataDirectory, BearsTheFolderNameThatTheProgramGives) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the string that getenv returned. Afterwards the
    // old pointer only tells whether the variable was set.
    const std::string kept = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/daten", 1);
    EXPECT_EQ(program_data_directory({"Ein Spiel", "ein-spiel"}), fs::path("/daten/ein-spiel"));
    EXPECT_EQ(program_data_directory({}), fs::path()) << "never the data directory itself";
    if (old)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

// The backslash stays in the result, so a file name can be appended directly. A colon is no place
// to cut, hence the empty result for C:DNK.EXE.
TEST(DosDirectoryOf, CutsAfterTheLastBackslash) {
    EXPECT_EQ(dos_directory_of("C:\\DNK\\DNK.EXE"), "C:\\DNK\\");
    EXPECT_EQ(dos_directory_of("C:\\DNK.EXE"), "C:\\");
    EXPECT_EQ(dos_directory_of("C:DNK.EXE"), "");
    EXPECT_EQ(dos_directory_of("DNK.EXE"), "");
}

// The host directories that a program lives in may hold characters that DOS forbids in the
// names it builds; its files beside itself still work.
TEST_F(Paths, AProgramInADirectoryWithForbiddenCharactersUsesItsFiles) {
    for (const char* dir : {"p+lus", "semi;colon", "com,ma", "gl=eich", "[eckig]"}) {
        const std::filesystem::path home = root / "spiele" / dir;
        std::filesystem::create_directories(home);
        // The probe finds its files through its own location, so it has to be copied into each
        // directory and run from there.
        std::filesystem::copy_file(DNK_MODULE_PROBE, home / "probe");
        // The single quotes keep the shell from acting on the semicolon and the brackets.
        const std::string command = "'" + (home / "probe").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << dir;
        // Read from the host side, so the result does not rest on the probe's own exit status
        // alone.
        EXPECT_EQ(slurp("spiele/" + std::string(dir) + "/PROBE.DAT"), "neu") << dir;
        // A name the program builds is still held to the rule.
        EXPECT_EQ(dos_code_of([&] { to_host("T:\\spiele\\" + std::string(dir) + "\\x"); }),
                  dos::PathNotFound)
            << dir;
    }
}

} // namespace
} // namespace platform::sys::test
