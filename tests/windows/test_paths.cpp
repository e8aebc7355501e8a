// DOS paths on Windows are Windows paths: the system's own drives, names matched by the file
// system, and names of the game's own code page in the file system's UTF-16.

#include "platform/sys/directory.h"
#include "platform/sys/file.h"
#include "platform/sys/user_dirs.h"
#include "tests/windows/temp_drive.h"

namespace platform::sys::test {
namespace {

// Checks how DOS path strings and host paths turn into each other on Windows, using real files on
// drive T:, which stands for the fixture's root directory. to_host takes a DOS name to a host path
// and to_dos goes the other way. The file calls take the same DOS names, and their failures are
// compared as DOS error codes. Expected values come from the Windows API or from paths built under
// root.
class WindowsPaths : public TempDrive {};

TEST_F(WindowsPaths, TheDrivesAreTheSystemsOwn) {
    EXPECT_EQ(drive_root('C'), fs::path(L"C:\\"));
    EXPECT_EQ(to_host("C:\\DNK\\DNK.EXE"), fs::path(L"C:\\DNK\\DNK.EXE"));
    EXPECT_EQ(to_host("c:\\"), fs::path(L"C:\\"));
    EXPECT_EQ(to_host("\\DNK"), fs::path(L"C:\\DNK")) << "the current drive is C:";
    const DWORD drives = ::GetLogicalDrives();
    for (char d = 'A'; d <= 'Z'; ++d) {
        if (d == 'T') continue; // mapped by the test
        // The mask has one bit per letter with A: in bit 0, so C: is found by shifting right by 2.
        // The shift binds tighter than the mask, so no more parentheses are needed.
        EXPECT_EQ(drive_root(d).has_value(), (drives >> (d - 'A') & 1) != 0) << d;
    }
    EXPECT_EQ(drive_root('T'), root);
}

TEST_F(WindowsPaths, NamesAreMatchedByTheFileSystem) {
    put("Game/DNK.EXE", "x");
    File::open("t:\\GAME\\dnk.exe", Access::Read).close();
    EXPECT_TRUE(file_exists("T:\\game\\.\\..\\GAME\\Dnk.Exe"));
    EXPECT_EQ(to_host("T:\\..\\..\\Game"), root / L"Game") << "\"..\" stays on the drive";
    // Without a backslash after the colon the name counts from the drive's current directory, here
    // its root. The test makes neither New nor File.Txt, so mapping a name does not need the file
    // to exist.
    EXPECT_EQ(to_host("T:Game\\New\\File.Txt"), root / L"Game" / L"New" / L"File.Txt");
}

// The game keeps its texts in UTF-8 and the file system in UTF-16; a name passes whole.
TEST_F(WindowsPaths, NamesOfTheCodePageReachTheFileSystemAsTheyAre) {
    File f = File::create("T:\\Sp\xC3\xA4ter \xE2\x82\xAC.txt"); // "Später €.txt"
    f.close();
    EXPECT_TRUE(fs::exists(root / L"Sp\u00e4ter \u20ac.txt"));
    // The pattern has the capital letter (C3 84) and the file the small one (C3 A4), so matching
    // must ignore case beyond ASCII.
    DirectorySearch search("T:\\SP\xC3\x84TER*", 0); // "SPÄTER*"
    const auto e = search.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "Sp\xC3\xA4ter \xE2\x82\xAC.txt");
    EXPECT_EQ(to_dos(root / L"Sp\u00e4ter \u20ac.txt"), "T:\\Sp\xC3\xA4ter \xE2\x82\xAC.txt");
}

TEST_F(WindowsPaths, ForbiddenCharactersAreRefused) {
    for (char ch : std::string("\"*+,/:;<=>?[]|\x01")) {
        const std::string name = std::string("T:\\a") + ch + "b.txt";
        SCOPED_TRACE(testing::Message() << "character " << int(ch));
        EXPECT_EQ(dos_code_of([&] { File::create(name); }), dos::PathNotFound);
    }
    // A refused name must leave nothing behind: on NTFS, "a:b.txt" passed on unchecked would
    // create a file "a" with a named stream.
    EXPECT_TRUE(names_in("").empty());
}

TEST_F(WindowsPaths, AHostPathGoesBackThroughTheMostSpecificDrive) {
    fs::create_directories(root / L"U");
    map_drive('U', root / L"U");
    // Both T: and U: contain this path; the longer root, that of U:, has to win.
    EXPECT_EQ(to_dos(root / L"U" / L"x.dat"), "U:\\x.dat");
    EXPECT_EQ(to_dos(root / L"x.dat"), "T:\\x.dat");
    EXPECT_EQ(to_dos(fs::path(L"c:\\windows")), "C:\\windows");
}

TEST_F(WindowsPaths, TheModuleIsTheRunningProgram) {
    const std::string module = module_file_name();
    wchar_t own[MAX_PATH];
    const DWORD n = ::GetModuleFileNameW(nullptr, own, MAX_PATH);
    // n is the length without the terminating null, so exactly the path is compared.
    EXPECT_EQ(to_host(module), fs::path(std::wstring(own, n)));
    EXPECT_EQ(module.substr(1, 2), ":\\");
}

TEST_F(WindowsPaths, ThePlayersFilesGoBesideTheOtherProgramsData) {
    wchar_t appdata[MAX_PATH];
    const DWORD n = ::GetEnvironmentVariableW(L"APPDATA", appdata, MAX_PATH);
    ASSERT_GT(n, 0u);
    // As programs name theirs there: by the product, spaces and all.
    EXPECT_EQ(program_data_directory({"Ein Spiel", "ein-spiel"}),
              fs::path(std::wstring(appdata, n)) / L"Ein Spiel");
    EXPECT_EQ(program_data_directory({}), fs::path());
    EXPECT_EQ(user_data_directory(), fs::path(std::wstring(appdata, n)));
}

} // namespace
} // namespace platform::sys::test
