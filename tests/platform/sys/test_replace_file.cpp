// Replacing a file's contents: never through a planted link, nothing left behind, and a file
// of a shared installation rewritten where it lies.

#include "platform/sys/file_lock.h"
#include "platform/sys/replace_file.h"
#include "platform/sys/temp_name.h"
#include "tests/platform/sys/host_faults.h"
#include "tests/platform/sys/temp_drive.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace platform::sys::test {
namespace {

namespace fs = std::filesystem;

class Replacing : public TempDrive {
  protected:
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(root / "SPIEL"))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::span<const std::byte> bytes_of(std::string_view s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

// Runs f in a child process that, when we are the superuser, has become another user (the
// superuser writes into any directory and any file); its DOS error code, 0 when it throws none.
template <class F>
int code_as_another_user(F&& f) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(99);
        ::_exit(dos_code_of(f));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

TEST_F(Replacing, ReplacesTheContentsAndLeavesNothingBeside) {
    put("SPIEL/DNKHIGH.DAT", "alter Inhalt");
    ::chmod((root / "SPIEL/DNKHIGH.DAT").c_str(), 0640);
    replace_file("T:\\SPIEL\\dnkhigh.dat", bytes_of("neu"));
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});
    EXPECT_EQ(fs::status(root / "SPIEL/DNKHIGH.DAT").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    replace_file("T:\\SPIEL\\DNK.EXE", bytes_of("programm"));
    EXPECT_EQ(slurp("SPIEL/DNK.EXE"), "programm");
    EXPECT_NE(fs::status(root / "SPIEL/DNK.EXE").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

// Links planted where a temporary file used to have a fixed name, or at the file's own name,
// lead nowhere: their targets stay as they were.
TEST_F(Replacing, APlantedLinkIsNeverFollowed) {
    put("opfer", "geheim");
    put("SPIEL/DENKOMAX.CFG", "alt");
    for (const char* name : {"DENKOMAX.$$$", "denkomax.$$$", ".DENKOMAX.CFG"})
        fs::create_symlink(root / "opfer", root / "SPIEL" / name);
    replace_file("T:\\SPIEL\\DENKOMAX.CFG", bytes_of("neu"));
    EXPECT_EQ(slurp("opfer"), "geheim");
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), "neu");

    fs::create_symlink(root / "opfer", root / "SPIEL" / "DNKHIGH.DAT");
    replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
    EXPECT_EQ(slurp("opfer"), "geheim");
    EXPECT_FALSE(fs::is_symlink(root / "SPIEL" / "DNKHIGH.DAT"));
}

TEST_F(Replacing, AFailureKeepsTheOldFileAndRemovesTheNewOne) {
    put("SPIEL/DNKHIGH.DAT", "alter Inhalt");
    const std::string big(4096, 'x');
    // A disk that fills up during the write.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int full = dos_code_of([&] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of(big)); });
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_EQ(full, dos::DiskWriteError);
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "alter Inhalt");
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});

    // A replacement given up before it is committed.
    {
        FileReplacement r = FileReplacement::begin("T:\\SPIEL\\DNKHIGH.DAT");
        r.file().write("halb", 4);
    }
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "alter Inhalt");
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});

    ::chmod((root / "SPIEL/DNKHIGH.DAT").c_str(), 0444);
    EXPECT_EQ(dos_code_of([&] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu")); }),
              dos::AccessDenied);
    EXPECT_EQ(dos_code_of([&] { replace_file("T:\\FEHLT\\DNKHIGH.DAT", bytes_of("neu")); }),
              dos::PathNotFound);
    fs::create_directory(root / "SPIEL" / "ORDNER");
    EXPECT_EQ(dos_code_of([&] { replace_file("T:\\SPIEL\\ORDNER", bytes_of("neu")); }),
              dos::AccessDenied);
    EXPECT_EQ(names(), (std::vector<std::string>{"DNKHIGH.DAT", "ORDNER"}));
}

// What killed saves left beside a file goes at its next save: our own files that no save holds
// and links as links. Another file's leftovers, other names and a save going on stay.
TEST_F(Replacing, TheNextSaveRemovesWhatKilledSavesLeft) {
    put("SPIEL/DNKHIGH.DAT", "alt");
    const pid_t killed = ::fork();
    if (killed == 0) {
        FileReplacement r = FileReplacement::begin("T:\\SPIEL\\DNKHIGH.DAT");
        r.file().write("halb", 4);
        ::raise(SIGKILL);
    }
    ::waitpid(killed, nullptr, 0);
    put("SPIEL/.DNKHIGH.DAT.b6253ea0", "halb");
    put("SPIEL/.DENKOMAX.CFG.e74371c7", "andere Datei");
    put("SPIEL/.DNKHIGH.DAT.b6253ea", "kein Muster");
    put("SPIEL/.DNKHIGH.DAT.B6253EA0", "kein Muster");
    put("opfer", "geheim");
    fs::create_symlink(root / "opfer", root / "SPIEL/.DNKHIGH.DAT.28daf152");
    ASSERT_EQ(names().size(), 7u);

    FileReplacement going_on = FileReplacement::begin("T:\\SPIEL\\DNKHIGH.DAT");
    replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
    EXPECT_EQ(slurp("opfer"), "geheim");
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    std::vector<std::string> left = names();
    const auto held = std::find_if(left.begin(), left.end(), [](const std::string& n) {
        return detail::is_temp_name_for(n, "DNKHIGH.DAT");
    });
    ASSERT_NE(held, left.end()) << "the save going on keeps its new file";
    left.erase(held);
    EXPECT_EQ(left, (std::vector<std::string>{".DENKOMAX.CFG.e74371c7", ".DNKHIGH.DAT.B6253EA0",
                                              ".DNKHIGH.DAT.b6253ea", "DNKHIGH.DAT"}));
    going_on.file().write("später", 7);
    going_on.commit();
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "später");

    // Someone else's file of that name is not ours to remove.
    if (::geteuid() == 0) {
        put("SPIEL/.DNKHIGH.DAT.0123abcd", "fremd");
        ASSERT_EQ(::chown((root / "SPIEL/.DNKHIGH.DAT.0123abcd").c_str(), 65534, 65534), 0);
        replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
        EXPECT_EQ(slurp("SPIEL/.DNKHIGH.DAT.0123abcd"), "fremd");
    }
}

// A file system without locks (NFS without its lock daemon, some FUSE file systems): saves go
// on alone, and the sweep takes only leftovers too old to be a save going on.
TEST_F(Replacing, WithoutLocksSavesGoOnAndOnlyOldLeftoversAreSwept) {
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        SCOPED_TRACE(error);
        put("SPIEL/DNKHIGH.DAT", "alt");
        put("SPIEL/.DNKHIGH.DAT.0123abcd", "alt und verlassen");
        put("SPIEL/.DNKHIGH.DAT.89abcdef", "eben begonnen");
        fs::last_write_time(root / "SPIEL/.DNKHIGH.DAT.0123abcd",
                            fs::file_time_type::clock::now() - std::chrono::minutes(10));
        const Faults no_locks({.flock_error = error});
        EXPECT_FALSE(FileLock("T:\\SPIEL\\DNKHIGH.DAT").held());
        replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
        EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
        EXPECT_EQ(names(), (std::vector<std::string>{".DNKHIGH.DAT.89abcdef", "DNKHIGH.DAT"}));
        fs::remove_all(root / "SPIEL");
    }
}

// A new file that cannot be locked (a sweep took it in the moment between) goes at once, and
// the save takes another name.
TEST_F(Replacing, ANewFileThatCannotBeLockedIsRemovedAtOnce) {
    put("SPIEL/DNKHIGH.DAT", "alt");
    const Faults held_by_a_sweep({.flock_error = EWOULDBLOCK, .flock_failures = 3});
    replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});
}

// The old file's permissions not carried over, or the directory not synced after the rename:
// the save fails, and nothing is left beside the file.
TEST_F(Replacing, AFailedChmodOrDirectorySyncFailsTheSave) {
    put("SPIEL/DNKHIGH.DAT", "alt");
    {
        const Faults faults({.fchmod_error = EIO});
        EXPECT_NE(dos_code_of([] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu")); }), 0);
    }
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "alt");
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});
    {
        const Faults faults({.directory_fsync_error = EIO});
        EXPECT_NE(dos_code_of([] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu")); }), 0);
    }
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu") << "the rename had been made";
    EXPECT_EQ(names(), std::vector<std::string>{"DNKHIGH.DAT"});
    // A file system that cannot sync a directory at all has nothing to fail there.
    const Faults cannot({.directory_fsync_error = EINVAL});
    replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("wieder"));
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "wieder");
}

// A directory that takes no new file (a shared installation) with a file that may be written.
TEST_F(Replacing, AWritableFileInAClosedDirectoryIsRewrittenInPlace) {
    put("SPIEL/DNKHIGH.DAT", "alter Inhalt");
    put("SPIEL/NURLESEN.DAT", "bleibt");
    put("opfer", "geheim");
    fs::create_symlink(root / "opfer", root / "SPIEL" / "LINK.DAT");
    ::chmod((root / "SPIEL/DNKHIGH.DAT").c_str(), 0666);
    // Another user's file for the superuser's child; for anyone else one without write bits,
    // the only file of their own that they cannot write.
    ::chmod((root / "SPIEL/NURLESEN.DAT").c_str(), ::geteuid() == 0 ? 0644 : 0444);
    ::chmod((root / "opfer").c_str(), 0666);
    ::chmod(root.c_str(), 0755);
    ::chmod((root / "SPIEL").c_str(), 0555);

    EXPECT_EQ(code_as_another_user([] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu")); }),
              0);
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    const struct Refused {
        const char* name;
        int code;
    } refused[] = {
        {"T:\\SPIEL\\NEU.DAT", dos::AccessDenied},      // no file to rewrite
        {"T:\\SPIEL\\NURLESEN.DAT", dos::AccessDenied}, // not ours to write
        {"T:\\SPIEL\\LINK.DAT", dos::AccessDenied},     // never through a link
    };
    for (const Refused& r : refused) {
        EXPECT_EQ(code_as_another_user([&] { replace_file(r.name, bytes_of("neu")); }), r.code)
            << r.name;
    }
    ::chmod((root / "SPIEL").c_str(), 0755);
    EXPECT_EQ(slurp("SPIEL/NURLESEN.DAT"), "bleibt");
    EXPECT_EQ(slurp("opfer"), "geheim");
    EXPECT_EQ(names(), (std::vector<std::string>{"DNKHIGH.DAT", "LINK.DAT", "NURLESEN.DAT"}));
}

} // namespace
} // namespace platform::sys::test
