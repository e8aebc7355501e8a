// Removing an installation: what is asked, what goes and what stays, and what is told.

#include "installer/deinstallation.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "tests/installer/installer_fixture.h"

#include <utility>

namespace inst::test {
namespace {

using Antwort = std::pair<int, unsigned>; // a key and its shift state
// Ja is plain Enter, so it takes whichever button a box has as its default: it agrees to the first
// question, but at the question about the player's files it keeps them. Agreeing there takes
// Alt+J.
const Antwort Ja{ui::keys::Return, 0}, Nein{'N', ui::shift::Alt},
    JaMitBuchstabe{'J', ui::shift::Alt};

class Deinstallation_ : public Installer_ {
  protected:
    void SetUp() override {
        Installer_::SetUp();
        // The installer fixture maps drive C: to laufwerk, so this is the folder the code under
        // test knows as C:\DNK\.
        ordner = laufwerk / "DNK";
        programme = root / "menu";
        // Only the screen is needed for the message boxes; the installer's own window is not made,
        // so w stays null here.
        session.emplace(ui::Size{1024, 768});
        Anlegen();
    }

    // The game as the installer left it, the player's files beside it, and its program item.
    void Anlegen() {
        // Tables call this again for each case, so it first clears what the last case left behind,
        // and the two flags with it.
        fs::remove_all(ordner);
        fs::remove_all(programme);
        ausgetragen = liste_verweigert = false;
        fs::create_directories(ordner);
        // Seven files, two of them the player's; the counts expected further down start from this
        // seven.
        for (const char* datei : {"dnk.exe", "dnk.hlp", "sounds.dat", "sounds.idx", "denkomax.cfg",
                                  "dnkhigh.dat", "DEINST.EXE"})
            std::ofstream(ordner / datei) << datei;
        fs::create_directories(programme / "RX-Spiele");
        std::ofstream(programme / "RX-Spiele" / "Denko Maxidrall.lnk") << "lnk";
    }

    // Runs the removal with the answers given in order; the boxes shown, in order.
    std::vector<Meldebox> Ausfuehren(std::vector<Antwort> antworten) {
        std::vector<Meldebox> boxen;
        std::size_t n = 0;
        // The script runs while DeinstallationAusfuehren waits in a box, and is also called with
        // no box open, which must not use up an answer.
        session->display().set_script([&](const ui::Form* modal) {
            if (!modal) return;
            Meldebox box{modal->caption(), "", ""};
            for (const auto& c : modal->children())
                if (c->name == "Text") box.text = c->caption();
            boxen.push_back(box);
            // Once the answers run out Enter is pressed, so a case lists only its replies to
            // questions and the closing message goes away by itself.
            const Antwort a = n < antworten.size() ? antworten[n++] : Ja;
            session->display().key(a.first, a.second);
        });
        // The callback stands in for taking the entry out of the list of installed programs: it
        // either notes that it was reached or throws as a refused access would.
        ergebnis = DeinstallationAusfuehren("C:\\DNK\\", programme, [this] {
            if (liste_verweigert) throw platform::sys::DosError(platform::sys::dos::AccessDenied);
            ausgetragen = true;
        });
        // The script holds references to this call's locals, so it must be gone before they are.
        session->display().set_script({});
        return boxen;
    }

    // Gives an empty list both for a missing folder and for an empty one; a test that cares which
    // it is must look at the folder itself.
    std::vector<std::string> Uebrig() {
        std::vector<std::string> namen;
        if (!fs::exists(ordner)) return namen;
        for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename());
        // A directory is read in no particular order, and the tests compare whole lists.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    fs::path ordner, programme;
    bool ausgetragen = false, liste_verweigert = false;
    // Neither of the results the tests expect, 0 and 1, so a value never set shows up.
    int ergebnis = -1;
};

const char* const Frage = "Möchten Sie \"Denko Maxidrall\" aus C:\\DNK\\ entfernen?";
const char* const SpielerFrage = "Sollen auch Ihre Einstellungen (DENKOMAX.CFG) und Ihre "
                                 "Highscoreliste (DNKHIGH.DAT) gelöscht werden?";

TEST_F(Deinstallation_, ThePlayersFilesStayUnlessThePlayerAgrees) {
    struct Fall {
        const char* was;
        std::vector<Antwort> antworten;
        std::vector<std::string> uebrig;
        const char* zuletzt;
    };
    const Fall faelle[] = {
        {"kept, the default",
         {Ja, Ja},
         {"denkomax.cfg", "dnkhigh.dat"},
         "\"Denko Maxidrall\" wurde entfernt. Ihre Einstellungen und Ihre Highscoreliste "
         "bleiben in C:\\DNK\\."},
        {"deleted", {Ja, JaMitBuchstabe}, {}, "\"Denko Maxidrall\" wurde entfernt."},
    };
    for (const Fall& f : faelle) {
        Anlegen();
        const auto boxen = Ausfuehren(f.antworten);
        // Stops the test here on a wrong count, because the lines below index all three boxes.
        ASSERT_EQ(boxen.size(), 3u) << f.was;
        EXPECT_EQ(boxen[0].titel, "Deinstallation") << f.was;
        EXPECT_EQ(boxen[0].text, Frage) << f.was;
        EXPECT_EQ(boxen[1].text, SpielerFrage) << f.was;
        EXPECT_EQ(boxen[2].titel, "Deinstallation beendet.") << f.was;
        EXPECT_EQ(boxen[2].text, f.zuletzt) << f.was;
        EXPECT_EQ(ergebnis, 0) << f.was;
        EXPECT_EQ(Uebrig(), f.uebrig) << f.was;
        // The folder goes only when nothing of the player's is left in it.
        EXPECT_EQ(fs::exists(ordner), !f.uebrig.empty()) << f.was;
        EXPECT_TRUE(ausgetragen) << f.was;
        EXPECT_FALSE(fs::exists(programme / "RX-Spiele")) << f.was << ": the empty group";
        EXPECT_TRUE(fs::exists(programme)) << f.was;
    }
}

TEST_F(Deinstallation_, WithoutThePlayersFilesNothingIsAskedAboutThem) {
    fs::remove(ordner / "denkomax.cfg");
    fs::remove(ordner / "dnkhigh.dat");
    // A second item in the group, so that it is not empty once the game's own is gone.
    std::ofstream(programme / "RX-Spiele" / "Anderes Spiel.lnk") << "lnk";
    const auto boxen = Ausfuehren({Ja});
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1].text, "\"Denko Maxidrall\" wurde entfernt.");
    EXPECT_FALSE(fs::exists(ordner));
    EXPECT_TRUE(ausgetragen);
    // The group keeps the other game.
    EXPECT_FALSE(fs::exists(programme / "RX-Spiele" / "Denko Maxidrall.lnk"));
    EXPECT_TRUE(fs::exists(programme / "RX-Spiele" / "Anderes Spiel.lnk"));
}

// Whatever stops it leaves the entry in the list, so that the player can try again.
TEST_F(Deinstallation_, NoOrAFileThatCannotGoKeepsTheEntry) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        std::vector<Antwort> antworten;
        std::vector<std::string> texte;
        int ergebnis;
        std::size_t uebrig;
    };
    // Files left of the seven: all after "no", which still counts as result 0; five when
    // sounds.dat stops the removal after two are gone; three when the list refuses, one more than
    // the two a completed removal keeps.
    const Fall faelle[] = {
        {"no", [] {}, {Nein}, {Frage}, 0, 7},
        {"a file that cannot be deleted",
         [&] { platform::sys::set_read_only("C:\\DNK\\sounds.dat", true); },
         {Ja, Ja},
         {Frage, SpielerFrage,
          "sounds.dat kann nicht gelöscht werden. Bitte beenden Sie das Spiel und versuchen Sie "
          "es erneut."},
         1,
         5},
        {"the list refuses",
         [&] { liste_verweigert = true; },
         {Ja, Ja},
         {Frage, SpielerFrage, platform::sys::dos_error_text(platform::sys::dos::AccessDenied)},
         1,
         3},
    };
    for (const Fall& f : faelle) {
        Anlegen();
        // Must follow Anlegen, which resets liste_verweigert and writes sounds.dat anew.
        f.vorbereiten();
        const auto boxen = Ausfuehren(f.antworten);
        std::vector<std::string> texte;
        for (const Meldebox& b : boxen) texte.push_back(b.text);
        // Comparing the whole list checks the number and order of the boxes too, so no closing
        // success message can slip in after a failure.
        EXPECT_EQ(texte, f.texte) << f.was;
        EXPECT_EQ(ergebnis, f.ergebnis) << f.was;
        EXPECT_FALSE(ausgetragen) << f.was;
        EXPECT_EQ(Uebrig().size(), f.uebrig) << f.was;
        // Takes the read-only mark off before the folder is cleared again; a case may already have
        // deleted the file, hence the check.
        if (fs::exists(ordner / "sounds.dat"))
            platform::sys::set_read_only("C:\\DNK\\sounds.dat", false);
    }
}

} // namespace
} // namespace inst::test
