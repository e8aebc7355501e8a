/*
 * Exercises directory searches, the making of directories, the free space of drives and the error
 * mode against a temporary directory mapped as drive T:. The fixture fills that directory with one
 * entry for each attribute under test, and names() turns a whole search into a list that can be
 * compared. Failures are read in two ways: a search keeps its code in error(), while the functions
 * that make directories throw, and dos_code_of turns that into a number.
 */
#include "platform/sys/directory.h"
#include "platform/sys/dos_name.h"
#include "platform/sys/file.h"
#include "temp_drive.h"

#include <vector>

namespace platform::sys::test {
namespace {

namespace fs = std::filesystem;

class Directories : public TempDrive {
  protected:
    void SetUp() override {
        TempDrive::SetUp();
        put("a.txt", "a");
        put("B.TXT", "bb");
        put("noext");
        put("ro.dat", "12345");
        put(".hidden");
        fs::create_directory(root / "Sub");
        // Without write bits the file counts as read-only, which the attribute check on RO.DAT
        // further down relies on.
        fs::permissions(root / "ro.dat", fs::perms::owner_read);
    }

    // Drains the search and expects it to end with NoMoreFiles, so a list cut short by another
    // error fails the test. An empty result has to end with the same code.
    static std::vector<std::string> names(const std::string& pattern, unsigned attributes) {
        DirectorySearch s(pattern, attributes);
        std::vector<std::string> out;
        while (auto e = s.next()) out.push_back(e->name);
        EXPECT_EQ(s.error(), dos::NoMoreFiles);
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(Directories, AttributesChooseWhatIsFound) {
    // The lists are in byte order of the host names, not in alphabetical order: B (0x42) comes
    // before a (0x61), and a leading dot (0x2E) before both.
    EXPECT_EQ(names("T:\\*.*", 0), (Names{"B.TXT", "a.txt", "noext", "ro.dat"}));
    // The attributes add to the plain files and do not filter them out; the entries . and .. do
    // not appear.
    EXPECT_EQ(names("T:\\*.*", attr::Directory),
              (Names{"B.TXT", "Sub", "a.txt", "noext", "ro.dat"}));
    EXPECT_EQ(names("T:\\*.*", attr::Directory | attr::Hidden),
              (Names{".hidden", "B.TXT", "Sub", "a.txt", "noext", "ro.dat"}));
}

TEST_F(Directories, WildcardsMatchWithoutRegardToCase) {
    EXPECT_EQ(names("T:\\*.TXT", 0), (Names{"B.TXT", "a.txt"}));
    EXPECT_EQ(names("t:\\?.txt", 0), (Names{"B.TXT", "a.txt"}));
    // A pattern that ends in a dot matches names without an extension, so a.txt and B.TXT drop
    // out.
    EXPECT_EQ(names("T:\\*.", attr::Directory), (Names{"Sub", "noext"}));
    EXPECT_EQ(names("T:\\S*", attr::Directory), (Names{"Sub"}));
    EXPECT_EQ(names("T:\\S*", 0), Names{});
}

TEST_F(Directories, ANameWithoutWildcardsFindsThatEntry) {
    DirectorySearch sub("T:\\SUB", attr::Directory);
    auto e = sub.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->name, "Sub");
    EXPECT_EQ(e->attributes, attr::Directory);
    EXPECT_FALSE(sub.next());

    EXPECT_EQ(names("T:\\SUB", 0), Names{});
    // The trailing backslash leaves no name to look for, which is a path error and not an empty
    // result.
    DirectorySearch no_name("T:\\SUB\\", attr::Directory);
    EXPECT_FALSE(no_name.next());
    EXPECT_EQ(no_name.error(), dos::PathNotFound);

    DirectorySearch file("T:\\RO.DAT", attr::Directory); // a plain file is found too
    e = file.next();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->attributes, attr::ReadOnly | attr::Archive);
    EXPECT_EQ(e->size, 5);
    EXPECT_EQ(names("T:\\.HIDDEN", 0), Names{});
    EXPECT_EQ(names("T:\\.HIDDEN", attr::Hidden), Names{".hidden"});
}

TEST_F(Directories, FailedSearchesReportTheirCode) {
    EXPECT_EQ(DirectorySearch("T:\\MISSING\\*.*", 0).error(), dos::PathNotFound);
    EXPECT_EQ(DirectorySearch("T:\\MISSING\\X", 0).error(), dos::PathNotFound);
    // The first match is looked up by the constructor, so error() is already meaningful before
    // next() is called: NoMoreFiles when nothing fits, 0 when an entry is waiting.
    EXPECT_EQ(DirectorySearch("T:\\NOTHING*", 0).error(), dos::NoMoreFiles);
    EXPECT_EQ(DirectorySearch("T:\\A.TXT", 0).error(), 0);
    map_drive('Q', "");
    EXPECT_EQ(DirectorySearch("Q:\\*.*", attr::Directory).error(), dos::PathNotFound);
}

TEST(Wildcards, MatchLikeDos) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "noext", true},
        {"*.*", "a.b.c", true},
        {"*", "a.b", true},
        {"*.TXT", "x.txt", true},
        {"*.TXT", "x.txt.bak", false},
        {"A?C", "abc", true},
        {"A?C", "ac", false},
        {"*.", "noext", true},
        {"*.", "x.y", false},
        {"DNK.*", "dnk", true},
        {"DNK.*", "dnk.exe", true},
        {"DNK.*", "dnkx", false},
        {"*X*Y", "aXbXcY", true},
        {"\xC3\x84*", "\xC3\xA4pfel", true}, // Ä* finds äpfel
        {"?", "\xC3\xA4", true},
        {"SOUNDS.DA?", "sounds.dat", true},
    };
    // The question mark stands for one character and not one byte, so it matches the two bytes of
    // ä. A pattern ending in .* also fits a name with no extension: DNK.* finds dnk, but not dnkx.
    for (const auto& c : cases) {
        EXPECT_EQ(detail::wildcard_match(c.pattern, c.name), c.match)
            << c.pattern << " / " << c.name;
    }
}

TEST_F(Directories, MakeDirectoryNeedsTheParentAndANewName) {
    make_directory("T:\\NEW");
    EXPECT_TRUE(fs::is_directory(root / "NEW"));
    make_directory("t:\\new\\Inner");
    EXPECT_TRUE(fs::is_directory(root / "NEW/Inner"));
    // A name already taken gives AccessDenied, whether a directory or a file holds it; a parent
    // that is missing or is a file gives PathNotFound.
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\NEW"); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\a.txt"); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\X\\Y"); }), dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\a.txt\\Y"); }), dos::PathNotFound);
}

TEST_F(Directories, MakeDirectoriesMakesEveryMissingParent) {
    make_directories("T:\\Sub\\Eins\\Zwei");
    EXPECT_TRUE(fs::is_directory(root / "Sub/Eins/Zwei"));
    make_directories("t:\\sub\\eins");
    // The lower-case path was resolved to the existing Sub, so no second directory differing only
    // in case was made.
    EXPECT_FALSE(fs::exists(root / "sub"));
    EXPECT_NE(dos_code_of([] { make_directories("T:\\a.txt\\Y"); }), 0);
    EXPECT_NE(dos_code_of([] { make_directories("T:\\A<B"); }), 0);
}

TEST_F(Directories, FreeSpaceOfMappedDrivesOnly) {
    // Drives are counted from 1 for A:, which makes T: number 20; 27 lies just past Z:.
    EXPECT_GT(disk_free('T' - 'A' + 1), 0);
    map_drive('Q', "");
    EXPECT_EQ(disk_free('Q' - 'A' + 1), -1);
    EXPECT_EQ(disk_free(27), -1);
    EXPECT_EQ(disk_free(-1), -1);
    // A mapping alone is not enough: the directory behind it has to exist, or there is no space to
    // report.
    map_drive('S', root / "does-not-exist");
    EXPECT_EQ(disk_free('S' - 'A' + 1), -1);

    map_drive('C', "");
    EXPECT_EQ(disk_free(0), -1); // drive 0 is C:
    map_drive('C', root);
    EXPECT_GT(disk_free(0), 0);
}

TEST(ErrorMode, KeepsAndReturnsThePreviousMode) {
    const unsigned before = set_error_mode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    // The second call puts the old mode back for later tests and returns the one just set: 0x0001
    // | 0x8000 = 0x8001.
    EXPECT_EQ(set_error_mode(before), 0x8001u);
}

} // namespace
} // namespace platform::sys::test
