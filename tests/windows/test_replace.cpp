// Saving on Windows: a complete new file moved over the old one, never a torn or lost file,
// nothing left beside it, and no link followed.

#include "platform/host/clock.h"
#include "platform/sys/replace_file.h"
#include "tests/windows/temp_drive.h"

#include <cstdint>

namespace platform::sys::test {
namespace {

std::span<const std::byte> bytes_of(std::string_view s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

// A symbolic link, where the system makes one (Wine answers that it did, and makes none).
bool symbolic_link(const fs::path& link, const fs::path& target) {
    return ::CreateSymbolicLinkW(link.c_str(), target.c_str(), 0) &&
           (::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) &&
           ::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

class WindowsSaving : public TempDrive {};

TEST_F(WindowsSaving, ReplacesTheContentsAndLeavesNothingBeside) {
    put("SPIEL/DNKHIGH.DAT", "alter Inhalt");
    replace_file("T:\\SPIEL\\dnkhigh.dat", bytes_of("neu"));
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_EQ(names_in("SPIEL").size(), 1u);
    replace_file("T:\\SPIEL\\DENKOMAX.CFG", bytes_of(std::string(63, '\x07')));
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), std::string(63, '\x07'));
    EXPECT_EQ(names_in("SPIEL").size(), 2u);
}

TEST_F(WindowsSaving, ARefusedSaveKeepsTheOldFileWhole) {
    put("SPIEL/DENKOMAX.CFG", "alt");
    set_attribute("SPIEL/DENKOMAX.CFG", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(dos_code_of([] { replace_file("T:\\SPIEL\\DENKOMAX.CFG", bytes_of("neu")); }),
              dos::AccessDenied);
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), "alt");
    fs::create_directories(at("SPIEL/ORDNER"));
    EXPECT_EQ(dos_code_of([] { replace_file("T:\\SPIEL\\ORDNER", bytes_of("neu")); }),
              dos::AccessDenied);
    EXPECT_EQ(dos_code_of([] { replace_file("T:\\WEG\\DENKOMAX.CFG", bytes_of("neu")); }),
              dos::PathNotFound);
    EXPECT_EQ(names_in("SPIEL"), (std::vector<std::string>{"DENKOMAX.CFG", "ORDNER"}));
}

TEST_F(WindowsSaving, AnUnfinishedReplacementLeavesTheOldFileAndNothingElse) {
    put("SPIEL/DNK.EXE", "alt");
    {
        FileReplacement r = FileReplacement::begin("T:\\SPIEL\\DNK.EXE");
        r.file().write("halb", 4);
        EXPECT_EQ(names_in("SPIEL").size(), 2u) << "the new file lies beside the old one";
    }
    EXPECT_EQ(slurp("SPIEL/DNK.EXE"), "alt");
    EXPECT_EQ(names_in("SPIEL"), std::vector<std::string>{"DNK.EXE"});
}

// What a killed save left beside the file goes with the next save of that file; a new file
// that another save still holds, and names of other patterns, stay.
TEST_F(WindowsSaving, TheNextSaveRemovesWhatAKilledOneLeft) {
    put("SPIEL/DENKOMAX.CFG", "alt");
    put("SPIEL/.DENKOMAX.CFG.0123abcd", "halb");
    put("SPIEL/.DENKOMAX.CFG.deadbeef", "gehalten");
    put("SPIEL/.DNKHIGH.DAT.0123abcd", "anderer");
    put("SPIEL/.DENKOMAX.CFG.0123abc", "kein Muster");
    HANDLE held = ::CreateFileW(at("SPIEL/.DENKOMAX.CFG.deadbeef").c_str(), GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    replace_file("T:\\SPIEL\\DENKOMAX.CFG", bytes_of("neu"));
    ::CloseHandle(held);
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), "neu");
    EXPECT_EQ(names_in("SPIEL"),
              (std::vector<std::string>{".DENKOMAX.CFG.0123abc", ".DENKOMAX.CFG.deadbeef",
                                        ".DNKHIGH.DAT.0123abcd", "DENKOMAX.CFG"}));
}

// The new file is out of the player's sight while it is written, and the file that takes the
// old one's place is a plain one.
TEST_F(WindowsSaving, TheNewFileIsHiddenAndTemporaryUntilItIsInPlace) {
    put("SPIEL/DENKOMAX.CFG", "alt");
    FileReplacement r = FileReplacement::begin("T:\\SPIEL\\DENKOMAX.CFG");
    r.file().write("neu", 3);
    const auto names = names_in("SPIEL");
    ASSERT_EQ(names.size(), 2u);
    // Wine keeps no temporary attribute; Windows shows it as well.
    const DWORD a = ::GetFileAttributesW(at("SPIEL/" + names[0]).c_str());
    EXPECT_TRUE(a & FILE_ATTRIBUTE_HIDDEN) << names[0] << " has attributes " << a;
    r.commit();
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), "neu");
    EXPECT_EQ(::GetFileAttributesW(at("SPIEL/DENKOMAX.CFG").c_str()) &
                  (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY),
              0u);
}

// The program's clock for a save: its waits take no time, and the first one lets the target go
// that another program held.
class SaveClock final : public host::Clock {
  public:
    explicit SaveClock(HANDLE holder) : holder_(holder), previous_(host::set_clock(this)) {}
    ~SaveClock() override {
        host::set_clock(previous_);
        if (holder_) ::CloseHandle(holder_);
    }
    std::uint32_t ticks() override { return now_; }
    host::TimeOfDay time_of_day() override { return {}; }
    void wait(std::uint32_t ms) override {
        ++waits;
        if (holder_ && letting_go) ::CloseHandle(std::exchange(holder_, nullptr));
        now_ += ms;
    }

    bool letting_go = true;
    int waits = 0;

  private:
    HANDLE holder_;
    host::Clock* previous_;
    std::uint32_t now_ = 0;
};

// Another program (a virus scanner, an indexer) holding the target for a moment keeps the move
// from it: it is tried again, for about a second, and the old file stays whole meanwhile.
TEST_F(WindowsSaving, AMoveKeptFromTheTargetForAMomentIsTriedAgain) {
    put("SPIEL/DNKHIGH.DAT", "alt");
    const auto hold = [&] {
        return ::CreateFileW(at("SPIEL/DNKHIGH.DAT").c_str(), GENERIC_READ, FILE_SHARE_READ,
                             nullptr, OPEN_EXISTING, 0, nullptr);
    };
    {
        SaveClock clock(hold());
        replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("neu"));
        EXPECT_GE(clock.waits, 1) << "the target was not held";
    }
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_EQ(names_in("SPIEL"), std::vector<std::string>{"DNKHIGH.DAT"});

    SaveClock clock(hold());
    clock.letting_go = false;
    EXPECT_NE(dos_code_of([] { replace_file("T:\\SPIEL\\DNKHIGH.DAT", bytes_of("später")); }), 0);
    EXPECT_GE(clock.ticks(), 1000u) << "given up after " << clock.waits << " waits";
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_EQ(names_in("SPIEL"), std::vector<std::string>{"DNKHIGH.DAT"});
}

// While the new file is written, its directory cannot be renamed away and replaced.
TEST_F(WindowsSaving, TheDirectoryStaysInPlaceUntilTheEnd) {
    put("SPIEL/DNKHIGH.DAT", "alt");
    FileReplacement r = FileReplacement::begin("T:\\SPIEL\\DNKHIGH.DAT");
    r.file().write("neu", 3);
    EXPECT_FALSE(::MoveFileW(at("SPIEL").c_str(), at("ANDERS").c_str()));
    r.commit();
    EXPECT_EQ(slurp("SPIEL/DNKHIGH.DAT"), "neu");
    EXPECT_TRUE(::MoveFileW(at("SPIEL").c_str(), at("ANDERS").c_str()));
}

// A link at the target's name is replaced as a link; what it points to stays as it was.
TEST_F(WindowsSaving, ALinkInThePlaceOfTheFileIsNeverFollowed) {
    put("ANDERSWO/wichtig.txt", "wichtig");
    fs::create_directories(at("SPIEL"));
    if (!symbolic_link(at("SPIEL/DENKOMAX.CFG"), at("ANDERSWO/wichtig.txt")))
        GTEST_SKIP() << "no symbolic links here";
    replace_file("T:\\SPIEL\\DENKOMAX.CFG", bytes_of("neu"));
    EXPECT_EQ(slurp("ANDERSWO/wichtig.txt"), "wichtig");
    EXPECT_EQ(slurp("SPIEL/DENKOMAX.CFG"), "neu");
    EXPECT_FALSE(::GetFileAttributesW(at("SPIEL/DENKOMAX.CFG").c_str()) &
                 FILE_ATTRIBUTE_REPARSE_POINT);
}

TEST_F(WindowsSaving, CreatingNeverEmptiesAFileThroughALink) {
    put("ANDERSWO/wichtig.txt", "wichtig");
    fs::create_directories(at("SPIEL"));
    if (!symbolic_link(at("SPIEL/DNKHIGH.DAT"), at("ANDERSWO/wichtig.txt")))
        GTEST_SKIP() << "no symbolic links here";
    EXPECT_EQ(dos_code_of([] { File::create("T:\\SPIEL\\DNKHIGH.DAT"); }), dos::AccessDenied);
    EXPECT_EQ(slurp("ANDERSWO/wichtig.txt"), "wichtig");
}

} // namespace
} // namespace platform::sys::test
