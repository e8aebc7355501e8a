#include "platform/base/text_table.h"
#include "progman/program_manager.h"
#include "tests/progman/menu_test.h"

#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>

namespace progman {
namespace {

using test::exec_arguments;
using test::unescape_value;
namespace fs = std::filesystem;

// The inner quotes belong to the command text. Other tests create the same group with the name
// alone, so the second argument has to stay optional.
const std::string create_group = "[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]";
const std::string show_group = "[ShowGroup(\"RX-Spiele\",1)]";

// The third command as the installer builds it: the pieces put together as they are.
std::string add_item(const std::string& path, const std::string& title = "Denko Maxidrall") {
    // The path must end in a backslash: "C:\DNK\" gives [AddItem("C:\DNK\DNK.EXE","Denko
    // Maxidrall")]. Nothing is doubled or escaped here, and the test of injected commands depends
    // on that.
    return "[AddItem(\"" + path + "DNK.EXE\",\"" + title + "\")]";
}

// A quoted argument the safe way: quotes doubled.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    // For example, a"b comes out as "a""b", while backslashes pass through unchanged. Both
    // branches build a std::string because the conditional needs one common type.
    for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

class ProgmanMenus : public test::MenuTest {
  protected:
    // Reads the locations anew on each call, so a manager made here starts without a current
    // group, even if an earlier one had chosen it.
    ProgramManager manager() const { return ProgramManager(MenuLocations::from_environment()); }

    // The one item entry there is; its Exec run where its Path says must start `program`.
    void expect_item_starts(const fs::path& program, const std::string& title) {
        const auto items = files_in(applications());
        // A failed ASSERT leaves just this helper, not the test that called it; it keeps items[0]
        // from being read out of an empty list.
        ASSERT_EQ(items.size(), 1u);
        EXPECT_TRUE(validates(items[0]));
        auto entry = read_entry(items[0]);
        // The entry holds the title and the path in escaped form, so both are unescaped before
        // they are compared.
        EXPECT_EQ(unescape_value(entry["Name"]), title);
        const auto args = exec_arguments(entry["Exec"]);
        const std::string path = unescape_value(entry["Path"]);
        EXPECT_EQ(path, program.parent_path().string());
        // Removes the marker of an earlier start, which would otherwise pass for the result of
        // this run.
        fs::remove(program.parent_path() / "started");
        EXPECT_EQ(run(args, path), 0);
        EXPECT_EQ(slurp(program.parent_path() / "started"), program.string() + "\n0\n");
        // GLib's launcher too.
        EXPECT_TRUE(glib_launches(items[0], program.parent_path() / "started"));
        EXPECT_EQ(slurp(program.parent_path() / "started"), program.string() + "\n0\n");
    }
};

// Follows the installer's three commands on one manager, since the group chosen by the first two
// is where the third puts its item.
TEST_F(ProgmanMenus, TheInstallersCommandsPutTheGameIntoAGroup) {
    const fs::path game = fake_game("DNK");
    ProgramManager pm = manager();
    EXPECT_TRUE(pm.execute(create_group));
    EXPECT_TRUE(pm.execute(show_group));
    EXPECT_TRUE(pm.execute(add_item("C:\\DNK\\")));

    const auto dirs = files_in(directories());
    const auto menus = files_in(merged_menus());
    ASSERT_EQ(dirs.size(), 1u);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(validates(dirs[0]));
    EXPECT_EQ(read_entry(dirs[0])["Name"], "RX-Spiele");
    EXPECT_EQ(read_entry(dirs[0])["Type"], "Directory");

    const auto items = files_in(applications());
    ASSERT_EQ(items.size(), 1u);
    auto entry = read_entry(items[0]);
    EXPECT_EQ(entry["Name"], "Denko Maxidrall");
    EXPECT_EQ(entry["Type"], "Application");
    // The submenu "RX-Spiele" gathers the item by its group's category.
    const std::string menu = slurp(menus[0]);
    EXPECT_NE(menu.find("<Name>RX-Spiele</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>" + dirs[0].filename().string() + "</Directory>"),
              std::string::npos);
    std::smatch m;
    // Takes the category from the menu file instead of spelling it out, so the two files are held
    // to agree with each other. The semicolons put around it below make it match a whole list
    // element and not the beginning of a longer one.
    ASSERT_TRUE(std::regex_search(menu, m, std::regex("<Category>(X-[^<]+)</Category>")));
    EXPECT_NE(entry["Categories"].find(";" + m[1].str() + ";"), std::string::npos);
    // rfind with position 0 can match at the very start only, so this asks whether the list begins
    // with these two categories.
    EXPECT_EQ(entry["Categories"].rfind("Game;LogicGame;", 0), 0u);

    expect_item_starts(game, "Denko Maxidrall");
}

// The titles and directories carry blanks, quotes, backslashes, percent signs, dollar signs and
// backticks, which mean something in an Exec line or to a shell. Starting the program from the
// finished entry shows that they came through as plain text.
TEST_F(ProgmanMenus, AwkwardPathsAndTitlesStayOneArgument) {
    struct Case {
        const char* dir;
        const char* title;
    };
    const Case cases[] = {
        {"Mein Spiel 100%", "Denko \"Maxi\" 100% \\ $HOME `id`"},
        {"a\\b c", " führende Leerstelle; & | 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        // Clears the entries of the case before, because expect_item_starts demands exactly one
        // item.
        fs::remove_all(root / "data");
        std::string host_dir = c.dir;
        // The case names its directory the DOS way: "a\b c" is a directory "b c" inside "a", so
        // the host path becomes "a/b c".
        for (char& ch : host_dir) {
            if (ch == '\\') ch = '/';
        }
        const fs::path game = fake_game(host_dir);
        ProgramManager pm = manager();
        EXPECT_TRUE(pm.execute(create_group));
        EXPECT_TRUE(pm.execute("[AddItem(" + quoted(std::string("C:\\") + c.dir + "\\DNK.EXE") +
                               "," + quoted(c.title) + ")]"));
        expect_item_starts(game, c.title);
    }
}

// The installer puts the path and the title between quotes as they are. A '")][' in either
// leaves a quote open or a quote in a bare argument, so the whole text is refused.
TEST_F(ProgmanMenus, AnInjectedCommandIsNotCarriedOut) {
    fake_game("DNK");
    // The first text becomes [AddItem("C:\DNK")][DNK.EXE","Denko Maxidrall")], where a quote turns
    // up inside a bare word. The last one starts with two well-formed commands and ends in a lone
    // bracket, so it shows that nothing runs until the whole text has been read.
    const std::string texts[] = {
        add_item("C:\\DNK\")]["),
        add_item("C:\\DNK\")][CreateGroup(Evil"),
        add_item("C:\\DNK\")][CreateGroup(Evil)][AddItem(C:\\EVIL.EXE"),
        add_item("C:\\DNK\\", "Denko\")]["),
        add_item("C:\\DNK\\", "Denko\")][CreateGroup(Evil)"),
        create_group + "[CreateGroup(\"Evil\")][",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ProgramManager pm = manager();
        EXPECT_FALSE(pm.execute(text));
        EXPECT_TRUE(all_menu_files().empty());
    }
    // Quoted the safe way, the same characters are just a title.
    ProgramManager pm = manager();
    // Doubling turns the title into "Denko"")][CreateGroup(""Evil", a single argument. The one
    // directory entry counted afterwards is RX-Spiele's; a second would mean that the title had
    // been run as a command.
    EXPECT_TRUE(pm.execute(create_group));
    EXPECT_TRUE(pm.execute("[AddItem(\"C:\\DNK\\DNK.EXE\"," +
                           quoted("Denko\")][CreateGroup(\"Evil") + ")]"));
    EXPECT_EQ(files_in(directories()).size(), 1u);
    ASSERT_EQ(files_in(applications()).size(), 1u);
    EXPECT_EQ(read_entry(files_in(applications())[0])["Name"], "Denko\")][CreateGroup(\"Evil");
}

// What it does not carry out is not answered as done; the commands it knows beside it are
// carried out all the same.
TEST_F(ProgmanMenus, UnknownCommandsAreNotDoneAndTheEmptyTextIs) {
    ProgramManager pm = manager();
    EXPECT_TRUE(pm.execute(""));
    EXPECT_FALSE(pm.execute("[Reload()]"));
    EXPECT_FALSE(pm.execute("[ExitProgman(1)]"));
    EXPECT_TRUE(all_menu_files().empty());
    EXPECT_FALSE(pm.execute("[DeleteGroup(\"x\")][createGROUP(\"RX-Spiele\")]"));
    EXPECT_EQ(files_in(directories()).size(), 1u);
    EXPECT_TRUE(pm.execute(show_group));
}

TEST_F(ProgmanMenus, GroupNamesNeverLeaveTheMenuDirectories) {
    // The pattern admits no slash, no leading dot and no capital, and the one dot allowed stands
    // before the extension. The optional tail is a hyphen with sixteen hexadecimal digits.
    const std::regex safe("dnk-[a-z0-9_]+(-[0-9a-f]{16})?\\.(directory|menu)");
    for (const std::string& name :
         std::vector<std::string>{"../../evil", "/etc/passwd", ".hidden", "a/b\\c", "ÄÖÜ ..",
                                  std::string(300, 'g'), "%s%n${x}"}) {
        SCOPED_TRACE(name);
        ProgramManager pm = manager();
        EXPECT_TRUE(pm.execute("[CreateGroup(" + quoted(name) + ")]"));
    }
    const auto files = all_menu_files();
    // Seven names with two files each make 14; two names falling together on one file would lower
    // the count.
    EXPECT_EQ(files.size(), 14u);
    for (const auto& f : files) {
        EXPECT_TRUE(std::regex_match(f.filename().string(), safe)) << f;
        if (f.extension() == ".directory") {
            EXPECT_TRUE(validates(f)) << f;
        }
    }
    std::size_t everywhere = 0;
    // Adds 1 for each regular file anywhere below root, so a file written outside the menu
    // directories makes the two counts differ.
    for (const auto& e : fs::recursive_directory_iterator(root)) everywhere += e.is_regular_file();
    EXPECT_EQ(everywhere, files.size());
}

TEST_F(ProgmanMenus, KnownCommandsWithUnfitArgumentsDoNothing) {
    fake_game("DNK");
    ProgramManager pm = manager();
    EXPECT_FALSE(pm.execute(add_item("C:\\DNK\\"))) << "no group yet";
    EXPECT_FALSE(pm.execute("[CreateGroup()]"));
    EXPECT_FALSE(pm.execute("[CreateGroup(\"  \")]"));
    EXPECT_FALSE(pm.execute("[CreateGroup(\"line\nbreak\")]"));
    EXPECT_TRUE(all_menu_files().empty());
    // With a group in place, the refusals that follow come from the arguments and not from the
    // lack of a group, as the first one above did.
    EXPECT_TRUE(pm.execute(create_group));
    EXPECT_FALSE(pm.execute("[AddItem()]"));
    EXPECT_FALSE(pm.execute("[AddItem(\"DNK.EXE\")]")) << "not a full path";
    EXPECT_FALSE(pm.execute("[AddItem(\"\\DNK\\DNK.EXE\")]")) << "no drive";
    EXPECT_FALSE(pm.execute("[AddItem(\"C:\\DNK\\A|B.EXE\")]")) << "a character DOS forbids";
    EXPECT_FALSE(pm.execute("[AddItem(\"Q:\\DNK.EXE\")]")) << "an unmapped drive";
    EXPECT_FALSE(pm.execute("[AddItem(\"C:\\DNK\\DNK.EXE\",\"tab\there\")]"));
    EXPECT_TRUE(files_in(applications()).empty());
    // Without a title the program's name stands in.
    EXPECT_TRUE(pm.execute("[AddItem(\"C:\\DNK\\DNK.EXE\")]"));
    ASSERT_EQ(files_in(applications()).size(), 1u);
    // DNK.EXE gives "dnk": the extension goes and the letters become small.
    EXPECT_EQ(read_entry(files_in(applications())[0])["Name"], "dnk");
}

TEST_F(ProgmanMenus, ShowGroupChoosesWhereItemsGo) {
    fake_game("DNK");
    {
        // "Zweite" is created last, so an item that lands in "Erste" got there through ShowGroup
        // and not by following the newest group.
        ProgramManager pm = manager();
        EXPECT_TRUE(pm.execute("[CreateGroup(\"Erste\")][CreateGroup(\"Zweite\")]"));
    }
    ProgramManager pm = manager(); // a later run knows the groups by their files
    EXPECT_FALSE(pm.execute("[ShowGroup(\"Fehlt\",1)]"));
    // The group is found although its name is written with a small letter.
    EXPECT_TRUE(pm.execute("[ShowGroup(\"erste\",1)]" + add_item("C:\\DNK\\")));
    const auto items = files_in(applications());
    ASSERT_EQ(items.size(), 1u);
    const std::string categories = read_entry(items[0])["Categories"];
    EXPECT_NE(categories.find(";X-dnk-erste;"), std::string::npos) << categories;
}

// The game's entry names its window's class, and its icon: the one beside it, else the one
// progman puts into the user's icon theme. Another program gets the theme's generic one.
TEST_F(ProgmanMenus, TheGamesEntryNamesItsWindowClassAndIcon) {
    const fs::path game = fake_game("DNK");
    ProgramManager pm = manager();
    EXPECT_TRUE(pm.execute(create_group + add_item("C:\\DNK\\")));
    auto entry = read_entry(files_in(applications())[0]);
    EXPECT_EQ(entry["Icon"], "denko-maxidrall");
    EXPECT_EQ(entry["StartupWMClass"], "denko-maxidrall");
    EXPECT_TRUE(validates(files_in(applications())[0]));
    const fs::path theme = root / "data" / "icons" / "hicolor";
    for (const char* size : {"16x16", "48x48", "256x256"}) {
        const std::string png = slurp(theme / size / "apps" / "denko-maxidrall.png");
        // These eight bytes are the signature that opens a PNG file.
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << size;
    }

    // With both files beside the program, the PNG wins over the XPM although its capitals differ
    // from the program's. The content "x" is no image, so the choice goes by the file's name.
    std::ofstream(game.parent_path() / "DNK.xpm") << "x";
    std::ofstream(game.parent_path() / "Dnk.PNG") << "x";
    EXPECT_TRUE(pm.execute(add_item("C:\\DNK\\")));
    const auto items = files_in(applications());
    ASSERT_EQ(items.size(), 1u);
    entry = read_entry(items[0]);
    EXPECT_EQ(unescape_value(entry["Icon"]), (game.parent_path() / "Dnk.PNG").string());
    EXPECT_EQ(entry["StartupWMClass"], "denko-maxidrall");
    EXPECT_TRUE(validates(items[0]));

    const fs::path other = drive_c / "DNK" / "ANDERES.EXE";
    // The copy has the same bytes as the game, so the different icon and the missing class cannot
    // come from the program's content.
    fs::copy_file(game, other);
    EXPECT_TRUE(pm.execute("[AddItem(\"C:\\DNK\\ANDERES.EXE\",\"Anderes\")]"));
    int others = 0;
    for (const auto& item : files_in(applications())) {
        entry = read_entry(item);
        if (entry["Name"] != "Anderes") continue;
        ++others;
        EXPECT_EQ(entry["Icon"], "applications-games");
        // Asks with count because operator[] would add the missing key.
        EXPECT_EQ(entry.count("StartupWMClass"), 0u);
    }
    EXPECT_EQ(others, 1);
}

// A menu file carries both languages, so it is the same whichever the program speaks; the
// names of the group and the items stay as the installer gave them.
TEST_F(ProgmanMenus, EntriesSayWhatTheyAreInEnglishAndGerman) {
    fake_game("DNK");
    fs::copy_file(drive_c / "DNK" / "dnk.exe", drive_c / "DNK" / "ANDERES.EXE");
    std::map<fs::path, std::string> written[2];
    for (const platform::Language l : {platform::Language::German, platform::Language::English}) {
        platform::set_language(l);
        fs::remove_all(root / "data");
        ProgramManager pm = manager();
        EXPECT_TRUE(pm.execute(create_group + add_item("C:\\DNK\\") +
                               "[AddItem(\"C:\\DNK\\ANDERES.EXE\",\"Anderes\")]"));
        for (const auto& file : all_menu_files())
            written[static_cast<int>(l)][file.filename()] = slurp(file);
    }
    platform::set_language(platform::Language::German);
    EXPECT_EQ(written[0], written[1]);

    const auto dirs = files_in(directories());
    ASSERT_EQ(dirs.size(), 1u);
    auto group = read_entry(dirs[0]);
    EXPECT_EQ(group["Name"], "RX-Spiele");
    EXPECT_EQ(group["Name[de]"], "RX-Spiele");
    EXPECT_EQ(group["Comment"], "The programs of the group RX-Spiele");
    EXPECT_EQ(group["Comment[de]"], "Die Programme der Gruppe RX-Spiele");
    std::map<std::string, std::map<std::string, std::string>> items;
    for (const auto& file : files_in(applications())) {
        EXPECT_TRUE(validates(file)) << file;
        auto entry = read_entry(file);
        items[entry["Name"]] = entry;
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items["Denko Maxidrall"]["Name[de]"], "Denko Maxidrall");
    EXPECT_EQ(items["Denko Maxidrall"]["Comment"],
              "Break the hidden colour code in as few rows as you can");
    EXPECT_EQ(items["Denko Maxidrall"]["Comment[de]"],
              "Knacken Sie den versteckten Farbcode in möglichst wenigen Reihen");
    EXPECT_EQ(items["Anderes"]["Name[de]"], "Anderes");
    EXPECT_EQ(items["Anderes"]["Comment"], "A program of the group RX-Spiele");
    EXPECT_EQ(items["Anderes"]["Comment[de]"], "Ein Programm der Gruppe RX-Spiele");
}

TEST_F(ProgmanMenus, InstallingAgainRewritesTheSameFiles) {
    fake_game("DNK");
    for (int round = 0; round < 2; ++round) {
        ProgramManager pm = manager();
        EXPECT_TRUE(pm.execute(create_group));
        EXPECT_TRUE(pm.execute(show_group));
        EXPECT_TRUE(pm.execute(add_item("C:\\DNK\\")));
    }
    // No temporary file is left behind either.
    EXPECT_EQ(all_menu_files().size(), 3u);
}

// Titles that a hash and a slug once mapped to the same file each keep an entry of their own.
TEST_F(ProgmanMenus, EveryItemTitleHasAFileOfItsOwn) {
    fake_game("DNK");
    ProgramManager pm = manager();
    // The titles differ in little more than punctuation and blanks, which a file name made from
    // letters alone would lose.
    const std::string titles[] = {"Spiel .;%?%", "Spiel ._.),", "Spiel", "Spiel_", "Spiel _"};
    EXPECT_TRUE(pm.execute(create_group));
    for (const std::string& title : titles) EXPECT_TRUE(pm.execute(add_item("C:\\DNK\\", title)));
    const auto items = files_in(applications());
    ASSERT_EQ(items.size(), std::size(titles));
    std::set<std::string> names;
    for (const auto& item : items) names.insert(unescape_value(read_entry(item)["Name"]));
    EXPECT_EQ(names, std::set<std::string>(std::begin(titles), std::end(titles)));
}

// A group's directory entry and its menu file are there both or neither: when the menu file
// cannot be written, the directory entry is taken back, or put back as it was.
TEST_F(ProgmanMenus, AGroupsTwoFilesAreWrittenBothOrNeither) {
    fs::create_directories(root / "config" / "menus");
    // A plain file where a directory is needed makes the menu file fail, while the directory entry
    // can still be written.
    std::ofstream(root / "config" / "menus" / "applications-merged") << "a file in the way";
    ProgramManager pm = manager();
    EXPECT_FALSE(pm.execute(create_group));
    EXPECT_TRUE(files_in(directories(), true).empty());

    fs::remove(root / "config" / "menus" / "applications-merged");
    EXPECT_TRUE(pm.execute("[CreateGroup(\"RX-Spiele\")]"));
    const fs::path entry = files_in(directories()).at(0);
    const std::string before = slurp(entry);
    fs::remove_all(merged_menus());
    std::ofstream(merged_menus()) << "in the way again";
    // This spelling leads to the same directory entry but would change its Name, so the comparison
    // below notices an entry that was not put back.
    EXPECT_FALSE(pm.execute("[CreateGroup(\"rx-spiele\")]")); // another spelling, new text
    EXPECT_EQ(slurp(entry), before);
    EXPECT_EQ(files_in(directories(), true).size(), 1u);
}

// A run killed between a group's two files, and midway through writing each kind: the group
// without its menu file shows nothing, and the next run completes it and sweeps what the
// killed one began.
TEST_F(ProgmanMenus, WhatAKilledRunLeftIsCompletedAndSwept) {
    fake_game("DNK");
    const std::string id = group_id("RX-Spiele");
    const std::string item = item_id(id, "Denko Maxidrall") + ".desktop";
    for (const fs::path& dir : {directories(), merged_menus(), applications()})
        fs::create_directories(dir);
    std::ofstream(directories() / (id + ".directory")) << "[Desktop Entry]\nType=Directory\n";
    std::ofstream(directories() / ("." + id + ".directory.0123abcd")) << "halb";
    std::ofstream(merged_menus() / ("." + id + ".menu.89abcdef")) << "halb";
    std::ofstream(applications() / ("." + item + ".fedcba98")) << "halb";

    ProgramManager pm = manager();
    EXPECT_FALSE(pm.execute(show_group)) << "no menu shows the group";
    EXPECT_TRUE(pm.execute(create_group));
    EXPECT_TRUE(pm.execute(add_item("C:\\DNK\\")));
    const auto files = all_menu_files();
    EXPECT_EQ(files.size(), 3u);
    for (const fs::path& f : files) {
        if (f.extension() != ".menu") {
            EXPECT_TRUE(validates(f)) << f;
        }
    }
}

TEST_F(ProgmanMenus, AFailedWriteIsReported) {
    fs::create_directories(root / "data");
    // Here the obstacle stands in the way of the directory entry itself. The unnamed stream closes
    // at the end of the statement, so the file exists before execute runs.
    std::ofstream(root / "data" / "desktop-directories") << "a file in the way";
    ProgramManager pm = manager();
    EXPECT_FALSE(pm.execute(create_group));
}

} // namespace
} // namespace progman
