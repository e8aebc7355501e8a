// Files on Windows: the DOS services through the Win32 API, as the game and the installer use
// them.

#include "platform/sys/directory.h"
#include "platform/sys/file.h"
#include "platform/sys/file_lock.h"
#include "tests/windows/temp_drive.h"

#include <atomic>
#include <thread>

namespace platform::sys::test {
namespace {

// Gives these tests a name of their own; the fresh directory behind T: comes from TempDrive for
// each test.
class WindowsFiles : public TempDrive {};

TEST_F(WindowsFiles, ReadWriteSeekAndSizeGoThroughTheSameFile) {
    // No SPIEL directory exists, so ".." has to be resolved in the name itself: the file is
    // T:\neu.dat.
    File f = File::create("T:\\SPIEL\\..\\neu.dat");
    f.write("abcdef", 6);
    EXPECT_EQ(f.size(), 6);
    f.seek(2);
    char two[2];
    f.read_exact(two, 2);
    EXPECT_EQ(std::string(two, 2), "cd");
    char rest[10];
    // Two bytes read from offset 2 leave the position at 4, so "ef" remains. A short read is a
    // normal result for read, while read_exact reports an error when it cannot fill its buffer.
    EXPECT_EQ(f.read(rest, sizeof rest), 2u);
    EXPECT_EQ(dos_code_of([&] { f.read_exact(rest, 1); }), dos::DiskReadError);
    EXPECT_EQ(dos_code_of([&] { f.seek(-1); }), dos::InvalidFunction);
    f.close();
    EXPECT_EQ(dos_code_of([&] { f.close(); }), dos::FileNotOpen);
    EXPECT_EQ(slurp("neu.dat"), "abcdef");

    // Created anew, an existing file is emptied.
    File::create("T:\\NEU.DAT").close();
    EXPECT_EQ(slurp("neu.dat"), "");
}

TEST_F(WindowsFiles, TheReadOnlyAttributeRefusesEveryChange) {
    put("alt.cfg", "alt");
    set_read_only("T:\\ALT.CFG", true);
    EXPECT_EQ(file_attributes("T:\\alt.cfg") & attr::ReadOnly, attr::ReadOnly);
    EXPECT_FALSE(may_write("T:\\alt.cfg"));
    for (Access a : {Access::Write, Access::ReadWrite})
        EXPECT_EQ(dos_code_of([&] { File::open("T:\\alt.cfg", a); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { File::create("T:\\alt.cfg"); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { delete_file("T:\\alt.cfg"); }), dos::AccessDenied);
    // The new file is writable, so the refused rename is due to the read-only target. Once the
    // attribute is cleared, the same rename replaces that target.
    put("neu.cfg", "neu");
    EXPECT_EQ(dos_code_of([] { rename_file("T:\\neu.cfg", "T:\\alt.cfg"); }), dos::AccessDenied);
    EXPECT_EQ(slurp("alt.cfg"), "alt");
    File::open("T:\\alt.cfg", Access::Read).close();

    set_read_only("T:\\ALT.CFG", false);
    EXPECT_TRUE(may_write("T:\\alt.cfg"));
    rename_file("T:\\neu.cfg", "T:\\alt.cfg");
    EXPECT_EQ(slurp("alt.cfg"), "neu");
    EXPECT_FALSE(file_exists("T:\\neu.cfg"));
}

TEST_F(WindowsFiles, MissingNamesTellAMissingFileFromAMissingDirectory) {
    // Creates "da" along with its file; "weg" is never made. A missing last name gives
    // FileNotFound, a missing directory before it PathNotFound, and create does not make that
    // directory.
    put("da/x.txt");
    EXPECT_EQ(dos_code_of([] { File::open("T:\\da\\y.txt", Access::Read); }), dos::FileNotFound);
    EXPECT_EQ(dos_code_of([] { File::open("T:\\weg\\y.txt", Access::Read); }), dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { File::create("T:\\weg\\y.txt"); }), dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { delete_file("T:\\da\\y.txt"); }), dos::FileNotFound);
    EXPECT_FALSE(file_exists("T:\\da"));
    EXPECT_TRUE(file_exists("T:\\DA\\X.TXT"));
}

// Only files on a disk are files: a directory, and a device under a file's name, are refused.
TEST_F(WindowsFiles, DirectoriesAndDevicesAreNoFiles) {
    put("spiel/x");
    // Windows reserves NUL as a device name, even when a directory stands before it.
    for (const char* name : {"T:\\spiel", "T:\\spiel\\NUL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(dos_code_of([&] { File::open(name, Access::Read); }), dos::AccessDenied);
        EXPECT_EQ(dos_code_of([&] { File::create(name); }), dos::AccessDenied);
    }
    EXPECT_EQ(dos_code_of([] { delete_file("T:\\spiel"); }), dos::AccessDenied);
    EXPECT_EQ(file_attributes("T:\\SPIEL"), attr::Directory);
}

TEST_F(WindowsFiles, AttributesAreTheFilesOwn) {
    put("x.dat", "12345");
    put("y.dat");
    // The attribute is added to those already there, so y.dat keeps its archive bit and shows
    // both.
    set_attribute("y.dat", FILE_ATTRIBUTE_HIDDEN);
    EXPECT_EQ(file_attributes("T:\\x.dat"), attr::Archive);
    EXPECT_EQ(file_attributes("T:\\y.dat"), attr::Archive | attr::Hidden);

    // Both files match the pattern, but a search with attribute 0 passes over the hidden y.dat, so
    // the second call finds nothing and leaves NoMoreFiles as the error.
    DirectorySearch plain("T:\\*.DAT", 0);
    const auto first = plain.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "x.dat");
    EXPECT_EQ(first->size, 5);
    EXPECT_FALSE(plain.next()) << "hidden entries only when asked for";
    EXPECT_EQ(plain.error(), dos::NoMoreFiles);

    DirectorySearch all("T:\\*.*", attr::Hidden | attr::Directory);
    // T: is an ordinary host folder, for which Windows also lists "." and ".."; the exact
    // comparison shows that the search leaves them out.
    std::vector<std::string> found;
    while (auto e = all.next()) found.push_back(e->name);
    EXPECT_EQ(found, (std::vector<std::string>{"x.dat", "y.dat"}));
}

TEST_F(WindowsFiles, DirectoriesAreMadeWithTheirParents) {
    make_directories("T:\\Spiele\\RX\\DNK");
    EXPECT_EQ(file_attributes("T:\\SPIELE\\rx\\dnk"), attr::Directory);
    make_directories("T:\\Spiele\\RX\\DNK"); // there already
    // Unlike make_directories, the single form refuses a directory that exists and does not create
    // missing parents.
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\Spiele\\RX"); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { make_directory("T:\\weg\\DNK"); }), dos::PathNotFound);
    put("datei");
    EXPECT_EQ(dos_code_of([] { make_directories("T:\\datei\\DNK"); }), dos::AccessDenied);
}

TEST_F(WindowsFiles, FreeSpaceIsTheDrivesOwn) {
    EXPECT_GT(disk_free(3), 0) << "C:";
    // Drives count from A as 1, so T is 84 - 65 + 1 = 20, and 0 means the current drive. 27 lies
    // past Z and gives -1, as does a letter without a root.
    EXPECT_GT(disk_free('T' - 'A' + 1), 0);
    EXPECT_GT(disk_free(0), 0) << "the current drive, C:";
    EXPECT_EQ(disk_free(27), -1);
    for (int d = 1; d <= 26; ++d) {
        if (!drive_root(static_cast<char>('A' + d - 1))) {
            EXPECT_EQ(disk_free(d), -1) << d;
        }
    }
}

// A directory may be written where a file can be made in it; asking leaves nothing behind.
TEST_F(WindowsFiles, MayWriteAsksTheDirectoryItself) {
    put("spiel/x");
    EXPECT_TRUE(may_write("T:\\spiel"));
    // The listing would show a trial file that had been left in the directory.
    EXPECT_EQ(names_in("spiel"), std::vector<std::string>{"x"});
    EXPECT_FALSE(may_write("T:\\weg"));
}

// Two games entering a result take turns: the second waits until the first has let go. A
// thread stands in for the second game, which the system serves the same way.
TEST_F(WindowsFiles, TheLockOfAFileIsHeldByOneAtATime) {
    put("spiel/DNKHIGH.DAT");
    std::atomic<bool> first_done = false, second_saw_first_done = false;
    // Held in an optional so that reset can release the lock while the second thread is still
    // waiting for it.
    std::optional<FileLock> first(std::in_place, "T:\\spiel\\DNKHIGH.DAT");
    ASSERT_TRUE(first->held());
    std::thread second([&] {
        // The path is spelt differently on purpose: both spellings must lead to the same lock. The
        // flag is read only after the constructor has returned, that is, after any waiting.
        FileLock lock("T:\\SPIEL\\dnkhigh.dat");
        second_saw_first_done = lock.held() && first_done;
    });
    ::Sleep(100); // the second has had its chance to take the lock too early
    // Has to be set before the lock is released; otherwise the second thread could take the lock
    // and still read false.
    first_done = true;
    first.reset();
    // The result is complete only once the thread has ended, so the join comes before the check.
    second.join();
    EXPECT_TRUE(second_saw_first_done);
    EXPECT_FALSE(FileLock("T:\\weg\\DNKHIGH.DAT").held()) << "no directory, no lock";
}

} // namespace
} // namespace platform::sys::test
