// Where the player's files lie: beside the program, or in an installation for everyone in the
// player's data directory.

#include "game/files/datei_speichern.h"
#include "game/files/datenpfad.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace dnk {
namespace {

namespace fs = std::filesystem;
namespace sys = platform::sys;

TEST(Ablage, ThePlayersFilesLieBesideTheProgramWhereThePlayerMayWriteThere) {
    struct Fall {
        bool verzeichnis, datei, eigene;
        Ablage laden, speichern;
    };
    const Fall faelle[] = {
        {true, false, false, Ablage::Daneben, Ablage::Daneben},
        {true, true, true, Ablage::Daneben, Ablage::Daneben},
        // A file of a shared installation that the player may write is rewritten in place.
        {false, true, false, Ablage::Daneben, Ablage::Daneben},
        {false, true, true, Ablage::Daneben, Ablage::Daneben},
        // An installation for everyone: the player's own file once there is one.
        {false, false, false, Ablage::DanebenNurLesen, Ablage::Spieler},
        {false, false, true, Ablage::Spieler, Ablage::Spieler},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AblageZumLaden(f.verzeichnis, f.datei, f.eigene), f.laden)
            << f.verzeichnis << f.datei << f.eigene;
        EXPECT_EQ(AblageZumSpeichern(f.verzeichnis, f.datei), f.speichern)
            << f.verzeichnis << f.datei;
    }
}

std::string Inhalt(const fs::path& p) {
    std::error_code ec;
    const std::uintmax_t groesse = fs::file_size(p, ec);
    if (ec) return "(none)";
    std::string s(static_cast<std::size_t>(groesse), '\0');
    std::ifstream(p, std::ios::binary).read(s.data(), static_cast<std::streamsize>(s.size()));
    return s;
}

// The checks of an installation for everyone, run by a player who may not write the program's
// directory; what failed goes to standard error.
std::string AlsSpielerPruefen(const fs::path& spiel, const fs::path& daten) {
    std::string fehler;
    const auto pruefe = [&](bool ok, const std::string& was) {
        if (!ok) fehler += was + "\n";
    };
    setenv("XDG_DATA_HOME", daten.c_str(), 1);
    DatenverzeichnisSetzen(sys::to_dos(spiel) + "\\");
    const std::string daneben = sys::to_dos(spiel / "DENKOMAX.CFG");
    const std::string eigene = sys::to_dos(daten / "denko-maxidrall" / "DENKOMAX.CFG");

    pruefe(Lesezugriff() == sys::Access::Read, "the sound bank is opened for writing");
    Ladeort ort = SpielerdateiLaden("DENKOMAX.CFG");
    pruefe(ort.pfad == daneben && ort.zugriff == sys::Access::Read,
           "without a file of the player's, the one beside is not read: " + ort.pfad);
    pruefe(SpielerdateiSpeichern("DENKOMAX.CFG") == eigene,
           "saved elsewhere: " + SpielerdateiSpeichern("DENKOMAX.CFG"));

    const std::vector<std::uint8_t> satz{'n', 'e', 'u'};
    pruefe(DatenSpeichern("DENKOMAX.CFG", satz), "the save failed");
    pruefe(Inhalt(daten / "denko-maxidrall" / "DENKOMAX.CFG") == "neu", "the save is not there");
    pruefe(Inhalt(spiel / "DENKOMAX.CFG") == "daneben", "the file beside changed");
    ort = SpielerdateiLaden("DENKOMAX.CFG");
    pruefe(ort.pfad == eigene && ort.zugriff == sys::Access::ReadWrite,
           "the player's own file is not read: " + ort.pfad);

    // A file beside that the player may write stays in use there.
    ort = SpielerdateiLaden("DNKHIGH.DAT");
    pruefe(ort.pfad == sys::to_dos(spiel / "DNKHIGH.DAT") && ort.zugriff == sys::Access::ReadWrite,
           "the shared high scores are not used in place: " + ort.pfad);
    pruefe(SpielerdateiSpeichern("DNKHIGH.DAT") == sys::to_dos(spiel / "DNKHIGH.DAT"),
           "the shared high scores are saved elsewhere");
    return fehler;
}

TEST(Spielerdateien, AnInstallationForEveryoneKeepsThePlayersFilesInTheirDataDirectory) {
    std::string muster = (fs::temp_directory_path() / "dnk-geteilt-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    const fs::path basis = fs::canonical(muster);
    const fs::path spiel = basis / "spiel", daten = basis / "daten";
    fs::create_directories(spiel);
    fs::create_directories(daten);
    std::ofstream(spiel / "DENKOMAX.CFG") << "daneben";
    std::ofstream(spiel / "DNKHIGH.DAT") << "alle";
    fs::permissions(basis, fs::perms::all, fs::perm_options::replace);
    fs::permissions(daten, fs::perms::all, fs::perm_options::replace);
    fs::permissions(spiel / "DNKHIGH.DAT", fs::perms::all, fs::perm_options::replace);
    // The settings beside are the player's to read only, whoever owns them.
    fs::permissions(spiel / "DENKOMAX.CFG",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    fs::permissions(spiel, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                               fs::perms::group_exec | fs::perms::others_read |
                               fs::perms::others_exec);
    const passwd* niemand = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    if (::geteuid() == 0 && !niemand) GTEST_SKIP() << "no user to run as";

    EXPECT_EXIT(
        {
            // Root may write everywhere: the player is somebody else.
            if (niemand && (::setgid(niemand->pw_gid) != 0 || ::setuid(niemand->pw_uid) != 0))
                std::_Exit(2);
            const std::string fehler = AlsSpielerPruefen(spiel, daten);
            std::fputs(fehler.c_str(), stderr);
            std::_Exit(fehler.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");

    fs::permissions(spiel, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(basis);
}

// A game installed by the system's tools into a directory the player may write (cmake --install
// --prefix ~/.local): the player's files are kept apart all the same, the installed ones read,
// and only read, while the player has none, and a reinstall changes nothing of the player's.
// Without the mark (the build tree, the installer's copy) they lie beside the program.
TEST(Spielerdateien, AnInstalledGameKeepsThePlayersFilesApartWhereverItLies) {
    std::string muster = (fs::temp_directory_path() / "dnk-installiert-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    const fs::path basis = fs::canonical(muster);
    const fs::path spiel = basis / "spiel", daten = basis / "daten";
    fs::create_directories(spiel);
    std::ofstream(spiel / "DENKOMAX.CFG") << "vorgabe";
    std::ofstream(spiel / Installationsmarke) << "installiert";
    const char* vorher = std::getenv("XDG_DATA_HOME");
    const std::string vorher_daten = vorher ? vorher : "";
    setenv("XDG_DATA_HOME", daten.c_str(), 1);
    const std::string vorher_verzeichnis = DatenverzeichnisSetzen(sys::to_dos(spiel) + "\\");
    const std::string daneben = sys::to_dos(spiel / "DENKOMAX.CFG");
    const std::string eigene = sys::to_dos(daten / "denko-maxidrall" / "DENKOMAX.CFG");

    Ladeort ort = SpielerdateiLaden("DENKOMAX.CFG");
    EXPECT_EQ(ort.pfad, daneben);
    EXPECT_EQ(ort.zugriff, sys::Access::Read);
    EXPECT_EQ(Lesezugriff(), sys::Access::Read);
    const std::vector<std::uint8_t> satz{'n', 'e', 'u'};
    EXPECT_TRUE(DatenSpeichern("DENKOMAX.CFG", satz));
    EXPECT_TRUE(DatenSpeichern("DNKHIGH.DAT", satz));
    EXPECT_EQ(Inhalt(daten / "denko-maxidrall" / "DENKOMAX.CFG"), "neu");
    EXPECT_EQ(Inhalt(daten / "denko-maxidrall" / "DNKHIGH.DAT"), "neu");
    EXPECT_EQ(Inhalt(spiel / "DENKOMAX.CFG"), "vorgabe");
    EXPECT_FALSE(fs::exists(spiel / "DNKHIGH.DAT"));

    // Installed again: the defaults beside are new, the player's are read.
    std::ofstream(spiel / "DENKOMAX.CFG") << "neue vorgabe";
    ort = SpielerdateiLaden("DENKOMAX.CFG");
    EXPECT_EQ(ort.pfad, eigene);
    EXPECT_EQ(ort.zugriff, sys::Access::ReadWrite);
    EXPECT_EQ(Inhalt(daten / "denko-maxidrall" / "DENKOMAX.CFG"), "neu");

    fs::remove(spiel / Installationsmarke);
    EXPECT_EQ(SpielerdateiLaden("DENKOMAX.CFG").pfad, daneben);
    EXPECT_EQ(SpielerdateiSpeichern("DNKHIGH.DAT"), sys::to_dos(spiel / "DNKHIGH.DAT"));
    EXPECT_EQ(Lesezugriff(), sys::Access::ReadWrite);

    DatenverzeichnisSetzen(vorher_verzeichnis);
    if (vorher)
        setenv("XDG_DATA_HOME", vorher_daten.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    fs::remove_all(basis);
}

} // namespace
} // namespace dnk
