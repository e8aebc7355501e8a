// The program manager on Windows: the installer's three commands make a Start-menu folder
// with a shortcut to the installed game.

#include "progman/program_manager.h"
#include "tests/windows/temp_drive.h"

#include <objbase.h>
#include <shlobj.h>

namespace progman {
namespace {

namespace fs = std::filesystem;

// Sends bracketed commands to a ProgramManager whose programs folder lies on the test's temporary
// drive, then checks the folders and .lnk files that result. A group has to be created before it
// can be shown or given items, so the tests run the commands in that order or break it on purpose.
// Shortcuts are read back through COM, independently of the code that wrote them.
const std::string create_group = "[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]";
const std::string show_group = "[ShowGroup(\"RX-Spiele\",1)]";

struct Shortcut {
    std::wstring path, directory, icon;
};

// What a shortcut file says, read back through the shell's own object.
Shortcut read_shortcut(const fs::path& file) {
    Shortcut s;
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkW* link = nullptr;
    IPersistFile* persist = nullptr;
    // Each step needs the one before it; if one fails, the fields stay empty and the caller's path
    // comparisons fail.
    if (SUCCEEDED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                     IID_IShellLinkW, reinterpret_cast<void**>(&link))) &&
        SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist))) &&
        SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
        wchar_t text[MAX_PATH] = {};
        int index = 0;
        if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0))) s.path = text;
        if (SUCCEEDED(link->GetWorkingDirectory(text, MAX_PATH))) s.directory = text;
        if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &index))) s.icon = text;
    }
    // Either pointer may still be null after a failure midway. Both are released before COM is
    // shut down for the thread.
    if (persist) persist->Release();
    if (link) link->Release();
    ::CoUninitialize();
    return s;
}

class StartMenu : public platform::sys::test::TempDrive {
  protected:
    ProgramManager manager() const {
        // Groups are made below the test's root, not in the user's own Start menu.
        MenuLocations where;
        where.programs = root / L"Programme";
        return ProgramManager(where);
    }
    fs::path programs() const { return root / L"Programme"; }
};

TEST_F(StartMenu, TheInstallersCommandsPutTheGameIntoAFolder) {
    put("DNK/DNK.EXE", "MZ");
    ProgramManager pm = manager();
    EXPECT_TRUE(pm.execute(create_group));
    EXPECT_TRUE(pm.execute(show_group));
    EXPECT_TRUE(pm.execute("[AddItem(\"T:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]"));

    const fs::path link = programs() / L"RX-Spiele" / L"Denko Maxidrall.lnk";
    ASSERT_TRUE(fs::is_regular_file(link));
    EXPECT_EQ(names_in("Programme/RX-Spiele"), std::vector<std::string>{"Denko Maxidrall.lnk"});
    const Shortcut s = read_shortcut(link);
    // T: stands for the test's root, so the shortcut must hold the real Windows path, not the DOS
    // one from the command.
    EXPECT_EQ(fs::path(s.path), root / L"DNK" / L"DNK.EXE");
    EXPECT_EQ(fs::path(s.directory), root / L"DNK");
    EXPECT_EQ(fs::path(s.icon), root / L"DNK" / L"DNK.EXE");

    // Installed again: the one shortcut, pointing at the new place.
    put("NEU/DNK.EXE", "MZ");
    // One string may carry several commands, and creating a group that exists succeeds.
    EXPECT_TRUE(pm.execute(create_group + show_group +
                           "[AddItem(\"T:\\NEU\\DNK.EXE\",\"Denko Maxidrall\")]"));
    EXPECT_EQ(names_in("Programme/RX-Spiele"), std::vector<std::string>{"Denko Maxidrall.lnk"});
    EXPECT_EQ(fs::path(read_shortcut(link).path), root / L"NEU" / L"DNK.EXE");
}

TEST_F(StartMenu, AnItemNeedsAGroupMadeBefore) {
    ProgramManager pm = manager();
    EXPECT_FALSE(pm.execute(show_group));
    EXPECT_FALSE(pm.execute("[AddItem(\"T:\\DNK\\DNK.EXE\")]"));
    // Neither refused command may create the folder as a side effect.
    EXPECT_FALSE(fs::exists(programs() / L"RX-Spiele"));
    EXPECT_TRUE(pm.execute(create_group));
    // Another run of the program manager finds the folder.
    EXPECT_TRUE(manager().execute(show_group));
}

TEST_F(StartMenu, NamesWindowsCannotTakeAreRefused) {
    put("DNK/DNK.EXE", "MZ");
    ProgramManager pm = manager();
    // Device names are reserved in either case and with an extension, as in nul.txt. The bytes C2
    // B9 are a superscript one, which Windows takes as a digit after COM. Win32 drops a trailing
    // dot or space, so such a folder would get another name.
    for (const char* group : {"CON", "nul.txt", "COM1", "COM\xC2\xB9", "lpt0 .x", "a:b", "a\\b",
                              "Spiele.", "Spiele ", "a*b", "a\"\"b"}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(pm.execute(std::string("[CreateGroup(\"") + group + "\")]"));
    }
    // With a valid group in place, the refusals below can only come from the titles.
    EXPECT_TRUE(pm.execute(create_group));
    for (const char* title : {"PRN", "x|y", "x/y", "x?"}) {
        SCOPED_TRACE(title);
        EXPECT_FALSE(pm.execute(std::string("[AddItem(\"T:\\DNK\\DNK.EXE\",\"") + title + "\")]"));
    }
    EXPECT_EQ(names_in("Programme"), std::vector<std::string>{"RX-Spiele"});
    EXPECT_TRUE(names_in("Programme/RX-Spiele").empty());
}

TEST_F(StartMenu, TheTitleDefaultsToTheProgramsName) {
    put("DNK/DNK.EXE", "MZ");
    ProgramManager pm = manager();
    // Without a title, DNK.EXE loses its extension and gives DNK.lnk.
    EXPECT_TRUE(pm.execute(create_group + "[AddItem(\"T:\\DNK\\DNK.EXE\")]"));
    EXPECT_EQ(names_in("Programme/RX-Spiele"), std::vector<std::string>{"DNK.lnk"});
}

} // namespace
} // namespace progman
