/*
 * Exercises opening, reading, writing, creating, renaming and deleting files by DOS path on a
 * temporary drive T:, and compares the outcome with what the host's file system holds. The fixture
 * supplies one writable file of ten digits and one without write bits, under a fixed umask. Names
 * are often given in another case than on disk, so the lookup without regard to case is tested
 * along the way. Errors arrive as exceptions, which dos_code_of turns into codes.
 */
#include "platform/host/file_store.h"
#include "platform/sys/file.h"
#include "temp_drive.h"

#include <string>
#include <sys/stat.h>
#include <vector>

namespace platform::sys::test {
namespace {

namespace fs = std::filesystem;

// The result holds the file type as well as the permissions, so callers mask it before they
// compare.
mode_t host_mode(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0);
    return st.st_mode;
}

class Files : public TempDrive {
  protected:
    void SetUp() override {
        TempDrive::SetUp();
        // A fixed umask makes the expected modes independent of the user's shell: 0777 becomes
        // 0755 and 0666 becomes 0644. It belongs to the whole process, so the old value is kept
        // for TearDown.
        old_umask = ::umask(022);
        put("DNK/Config.cfg", "0123456789");
        put("DNK/Locked.dat", "locked");
        fs::permissions(root / "DNK/Locked.dat", fs::perms::owner_read | fs::perms::group_read);
    }
    void TearDown() override {
        ::umask(old_umask);
        TempDrive::TearDown();
    }
    mode_t old_umask = 0;
};

TEST_F(Files, MayWriteAsksTheHostAndTheReadOnlyAttribute) {
    EXPECT_TRUE(may_write("T:\\dnk\\config.cfg"));
    EXPECT_TRUE(may_write("T:\\DNK"));
    EXPECT_TRUE(may_write("T:\\DNK\\"));
    EXPECT_FALSE(may_write("T:\\DNK\\LOCKED.DAT"));
    EXPECT_FALSE(may_write("T:\\DNK\\MISSING.DAT"));
    EXPECT_FALSE(may_write("T:\\DNK\\A<B"));
    // The superuser passes permission checks regardless of the bits, so this part can only be
    // tested as an ordinary user.
    if (::geteuid() != 0) {
        // A directory of someone else's installation: the host refuses, whatever DOS thinks.
        fs::permissions(root / "DNK", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(may_write("T:\\DNK"));
        // The write bit has to come back, or the files in the directory could not be removed
        // afterwards.
        fs::permissions(root / "DNK", fs::perms::owner_all);
    }
}

TEST_F(Files, ReadOnlyFileRefusesWriteAccessEvenForRootButCanBeRead) {
    // The host would let the superuser write here, so the refusal has to come from the read-only
    // attribute, that is from the missing write bits.
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK\\LOCKED.DAT", Access::ReadWrite); }),
              dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK\\LOCKED.DAT", Access::Write); }),
              dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { File::create("T:\\dnk\\locked.dat"); }), dos::AccessDenied);
    // The refused create must not have emptied the file first.
    EXPECT_EQ(slurp("DNK/Locked.dat"), "locked");

    File f = File::open("T:\\DNK\\LOCKED.DAT", Access::Read);
    char buf[6];
    f.read_exact(buf, sizeof buf);
    EXPECT_EQ(std::string(buf, sizeof buf), "locked");
    f.close();
    EXPECT_EQ(file_attributes("T:\\DNK\\LOCKED.DAT"), attr::ReadOnly | attr::Archive);
}

TEST_F(Files, OpenReportsWhatIsMissing) {
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK\\NONE.DAT", Access::Read); }),
              dos::FileNotFound);
    EXPECT_EQ(dos_code_of([] { File::open("T:\\NODIR\\NONE.DAT", Access::Read); }),
              dos::PathNotFound);
    // A file used as a directory is a wrong path, not a missing file.
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK\\CONFIG.CFG\\X", Access::Read); }),
              dos::PathNotFound);
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK", Access::Read); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { File::create("T:\\NODIR\\NEW.DAT"); }), dos::PathNotFound);
}

TEST_F(Files, ReadsWritesSeeksAndReportsShortReads) {
    File f = File::open("T:\\dnk\\config.CFG", Access::ReadWrite);
    EXPECT_EQ(f.size(), 10);
    char buf[16] = {};
    EXPECT_EQ(f.read(buf, 4), 4u);
    EXPECT_EQ(std::string(buf, 4), "0123");
    f.seek(8);
    // The file has ten bytes, so from offset 8 only two are left although 16 were asked for.
    EXPECT_EQ(f.read(buf, sizeof buf), 2u); // fewer only at the end
    f.seek(5);
    // Five bytes remain after offset 5. Where read would return 5, read_exact treats the missing
    // sixth byte as an error.
    EXPECT_EQ(dos_code_of([&] { f.read_exact(buf, 6); }), dos::DiskReadError);
    // Reads and writes share one position, so it has to be set again before writing. The two bytes
    // replace "23" and leave the rest alone.
    f.seek(2);
    f.write("ab", 2);
    f.close();
    EXPECT_EQ(slurp("DNK/Config.cfg"), "01ab456789");

    EXPECT_FALSE(f.is_open());
    // A closed file refuses further use with FileNotOpen, and that includes a second close.
    EXPECT_EQ(dos_code_of([&] { f.read(buf, 1); }), dos::FileNotOpen);
    EXPECT_EQ(dos_code_of([&] { f.close(); }), dos::FileNotOpen);
}

TEST_F(Files, CreateEmptiesAnExistingFileAndKeepsTheCaseOfANewOne) {
    File f = File::create("T:\\DNK\\CONFIG.CFG");
    f.write("xy", 2);
    f.close();
    // The existing file was found in spite of the different case and keeps its spelling on disk;
    // its ten bytes are gone.
    EXPECT_EQ(slurp("DNK/Config.cfg"), "xy");

    File g = File::create("T:\\dnk\\NewFile.Txt");
    g.close();
    EXPECT_TRUE(fs::exists(root / "DNK/NewFile.Txt"));
}

TEST_F(Files, CreateNeverEmptiesAFileThroughALink) {
    put("victim", "keep");
    fs::create_symlink(root / "victim", root / "DNK/Link.dat");
    // Following the link would empty a file outside the path that was named, so create refuses it.
    EXPECT_EQ(dos_code_of([] { File::create("T:\\DNK\\LINK.DAT"); }), dos::AccessDenied);
    EXPECT_EQ(slurp("victim"), "keep");
}

TEST_F(Files, ProgramsGetTheExecuteBits) {
    for (const char* name : {"DNK.EXE", "tool.com", "Run.Bat"}) {
        File::create(std::string("T:\\DNK\\") + name).close();
        // The extension decides, in either case of letters; DNK.HLP below gets no execute bits.
        EXPECT_EQ(host_mode(root / "DNK" / name) & 0777, 0755u) << name;
    }
    File::create("T:\\DNK\\DNK.HLP").close();
    EXPECT_EQ(host_mode(root / "DNK/DNK.HLP") & 0777, 0644u);
}

TEST_F(Files, ReadOnlyAttributeCanBeSetAndCleared) {
    set_read_only("T:\\DNK\\CONFIG.CFG", true);
    EXPECT_EQ(host_mode(root / "DNK/Config.cfg") & 0222, 0u);
    EXPECT_EQ(dos_code_of([] { File::open("T:\\DNK\\CONFIG.CFG", Access::Write); }),
              dos::AccessDenied);
    set_read_only("T:\\DNK\\CONFIG.CFG", false);
    File::open("T:\\DNK\\CONFIG.CFG", Access::Write).close();
    EXPECT_EQ(file_attributes("T:\\DNK"), attr::Directory);
}

TEST_F(Files, ExistsDeleteAndRename) {
    EXPECT_TRUE(file_exists("T:\\DNK\\CONFIG.CFG"));
    EXPECT_FALSE(file_exists("T:\\DNK"));
    EXPECT_FALSE(file_exists("T:\\DNK\\NONE"));

    put("DNK/Config.new", "new");
    // An existing target is replaced, and the result carries the target's spelling on disk,
    // Config.cfg.
    rename_file("T:\\DNK\\CONFIG.NEW", "T:\\DNK\\CONFIG.CFG");
    EXPECT_EQ(slurp("DNK/Config.cfg"), "new");
    EXPECT_FALSE(fs::exists(root / "DNK/Config.new"));

    put("DNK/Config.new", "newer");
    // On a POSIX host renaming and deleting depend on the directory's permissions and not the
    // file's, so the read-only attribute needs a check of its own here and in delete_file.
    EXPECT_EQ(dos_code_of([] { rename_file("T:\\DNK\\CONFIG.NEW", "T:\\DNK\\LOCKED.DAT"); }),
              dos::AccessDenied);
    EXPECT_EQ(slurp("DNK/Locked.dat"), "locked");
    EXPECT_EQ(dos_code_of([] { rename_file("T:\\DNK\\GONE", "T:\\DNK\\X"); }), dos::FileNotFound);

    EXPECT_EQ(dos_code_of([] { delete_file("T:\\DNK\\LOCKED.DAT"); }), dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { delete_file("T:\\DNK"); }), dos::AccessDenied);
    // The source is still there because the refused rename left it in place.
    delete_file("T:\\DNK\\CONFIG.NEW");
    EXPECT_FALSE(fs::exists(root / "DNK/Config.new"));
    EXPECT_EQ(dos_code_of([] { delete_file("T:\\DNK\\CONFIG.NEW"); }), dos::FileNotFound);
}

TEST_F(Files, MovedFileOwnsTheHandle) {
    File a = File::open("T:\\DNK\\CONFIG.CFG", Access::Read);
    File b = std::move(a);
    // The handle has exactly one owner; after the move the source behaves like a closed file.
    EXPECT_FALSE(a.is_open());
    ASSERT_TRUE(b.is_open());
    char c = 0;
    EXPECT_EQ(b.read(&c, 1), 1u);
    EXPECT_EQ(c, '0');
}

// A store kept beside the files (the browser page's) hears of every file put in place or
// removed, and a store that fails fails the save.
TEST_F(Files, ChangesReachTheHookAndItsFailureFailsTheSave) {
    std::vector<std::string> changed;
    bool store_works = true;
    host::set_file_change_hook([&](const std::string& host) {
        changed.push_back(host);
        return store_works;
    });
    put("DNK/Config.new", "new");
    rename_file("T:\\DNK\\CONFIG.NEW", "T:\\DNK\\CONFIG.CFG");
    delete_file("T:\\DNK\\CONFIG.CFG");
    // One entry comes from the rename, under the target's name, and one from the delete. Files
    // written by put do not go through the hook.
    EXPECT_EQ(changed, (std::vector<std::string>{(root / "DNK/Config.cfg").string(),
                                                 (root / "DNK/Config.cfg").string()}));

    store_works = false;
    put("DNK/Config.new", "newer");
    EXPECT_EQ(dos_code_of([] { rename_file("T:\\DNK\\CONFIG.NEW", "T:\\DNK\\HIGH.DAT"); }),
              dos::DiskWriteError);
    // The hook refers to local variables, so it has to be removed before they go out of scope.
    host::set_file_change_hook({});
    put("DNK/Other.new", "x");
    rename_file("T:\\DNK\\OTHER.NEW", "T:\\DNK\\OTHER.DAT");
    // The third entry is the failed rename: the hook was called and then refused. The last rename
    // ran without a hook.
    EXPECT_EQ(changed.size(), 3u);
}

} // namespace
} // namespace platform::sys::test
