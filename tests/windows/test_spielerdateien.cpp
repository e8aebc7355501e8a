// Where the game keeps the player's files on Windows: beside the program where the player may
// write there, else in %APPDATA%\Denko Maxidrall (a game in C:\Program Files).

#include "game/files/datenpfad.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/sys/user_dirs.h"
#include "tests/windows/temp_drive.h"

namespace dnk {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::sys;

class Spielerdateien : public sys::test::TempDrive {
  protected:
    void TearDown() override {
        DatenverzeichnisSetzen("");
        TempDrive::TearDown();
    }
};

TEST_F(Spielerdateien, BesideAProgramThePlayerMayWrite) {
    put("DNK/DENKOMAX.CFG", "x");
    DatenverzeichnisSetzen("T:\\DNK\\");
    EXPECT_EQ(SpielerdateiSpeichern("DENKOMAX.CFG"), "T:\\DNK\\DENKOMAX.CFG");
    EXPECT_EQ(SpielerdateiLaden("DENKOMAX.CFG").pfad, "T:\\DNK\\DENKOMAX.CFG");
}

// A directory that takes no new file here: one the system denies (under Wine, which knows no
// access lists, one of the host's own that nobody may write).
TEST_F(Spielerdateien, ElsewhereInTheApplicationData) {
    std::string verzeichnis;
    for (const char* kandidat : {"C:\\Program Files", "C:\\Windows", "Z:\\proc"}) {
        if (sys::may_write(kandidat)) continue;
        try {
            if (sys::file_attributes(kandidat) & sys::attr::Directory) verzeichnis = kandidat;
        } catch (const sys::DosError&) {
        }
        if (!verzeichnis.empty()) break;
    }
    if (verzeichnis.empty()) GTEST_SKIP() << "every directory here takes new files";
    DatenverzeichnisSetzen(verzeichnis + "\\");
    const std::string eigenes =
        sys::to_dos(sys::program_data_directory(Spielnamen)) + "\\DENKOMAX.CFG";
    EXPECT_EQ(Spielerverzeichnis(), sys::to_dos(sys::program_data_directory(Spielnamen)) + "\\");
    EXPECT_EQ(SpielerdateiSpeichern("DENKOMAX.CFG"), eigenes);
    // Until the player has a file of their own, the one beside the program is read, and only
    // read.
    const Ladeort ort = SpielerdateiLaden("DENKOMAX.CFG");
    EXPECT_EQ(ort.pfad, verzeichnis + "\\DENKOMAX.CFG");
    EXPECT_EQ(ort.zugriff, sys::Access::Read);
    EXPECT_EQ(Lesezugriff(), sys::Access::Read);
    EXPECT_NE(eigenes.find("\\Denko Maxidrall\\"), std::string::npos);
}

} // namespace
} // namespace dnk
