// The list's record, DNKHIGH.DAT read and written, and what a failed save leaves.

#include "game/dialogs/Dnkfehlr.h"
#include "game/files/datenpfad.h"
#include "game/highscores/highscoreliste.h"
#include "platform/sys/directory.h"
#include "tests/game/programm_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace dnk::test {
namespace {

// Scores fall from 12000 in entry 1 by 1000 per rank, so entry 2 has 11000. Three entries carry
// the edge cases of the record: letters beyond ASCII, a name that fills its field, and a negative
// score. The list differs from Standardliste, so a test can tell a file that was taken from one
// that was rejected.
HighscoreTabelle Testliste() {
    HighscoreTabelle t;
    for (int k = 1; k <= 12; ++k) t[k] = {1000 * (13 - k), "Spieler " + std::to_string(k)};
    t[2].Name = "Jürgen Größ";
    t[3].Name = std::string(50, 'x');
    t[12].Score = -7;
    return t;
}

// The record has 6 + 12 * 55 = 666 bytes. Entry k starts at 6 + (k - 1) * 55, which gives 61 for
// entry 2, 116 for entry 3 and 611 for entry 12. Within an entry come 4 bytes of score, the lowest
// first, then 1 length byte and 50 name bytes.
TEST(Highscoredatei, TheRecordIsByteExact) {
    const HighscoreBytes b = ListeKodieren(Testliste());
    const Bytes kopf(b.begin(), b.begin() + 6);
    EXPECT_EQ(kopf, (Bytes{0x05, 0x44, 0x4E, 0x4B, 0x2A, 0x07}));
    // Entry 2 at 61: score 11000, "Jürgen Größ" in Windows-1252, zeros after it.
    const Bytes eintrag2(b.begin() + 61, b.begin() + 61 + 55);
    Bytes erwartet(55, 0);
    // 11000 is 0x2AF8, stored as F8 2A 00 00. The length 11 counts the encoded characters; in
    // UTF-8 the same name would take 14 bytes.
    const Bytes anfang = {0xF8, 0x2A, 0,   0,   11,  'J', 0xFC, 'r',
                          'g',  'e',  'n', ' ', 'G', 'r', 0xF6, 0xDF};
    std::copy(anfang.begin(), anfang.end(), erwartet.begin());
    EXPECT_EQ(eintrag2, erwartet);
    EXPECT_EQ(b[116 + 4], 50); // entry 3's 50 characters
    // -7 in two's complement is 0xFFFFFFF9, so the score is stored as a signed number.
    const Bytes score12(b.begin() + 611, b.begin() + 615);
    EXPECT_EQ(score12, (Bytes{0xF9, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(ListeDekodieren(b), Testliste());

    // The built-in list: 12 points for "Graf Zahlreich", zeros beyond the name.
    const HighscoreBytes s = ListeKodieren(Standardliste);
    // 4 score bytes, the length and 14 letters make 19 bytes, from 6 up to 25; the rest of the
    // entry runs up to 61.
    EXPECT_EQ(Bytes(s.begin() + 6, s.begin() + 25),
              (Bytes{12, 0, 0, 0, 14, 'G', 'r', 'a', 'f', ' ', 'Z', 'a', 'h', 'l', 'r', 'e', 'i',
                     'c', 'h'}));
    EXPECT_TRUE(std::all_of(s.begin() + 25, s.begin() + 61, [](std::uint8_t x) { return x == 0; }));
}

// The program's save, with its notice at hand.
using Highscorespeichern = LaufendesProgramm;

TEST_F(Highscorespeichern, SavedAndLoadedAgain) {
    HighscoreTabelle liste;
    daten.schreiben("DNKHIGH.DAT", Bytes(665, 0)); // rejected, and replaced by the save
    liste = Testliste();
    HighscoresSpeichern(liste, programm->FehlerWin);
    const HighscoreBytes erwartet = ListeKodieren(Testliste());
    EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(erwartet.begin(), erwartet.end()));
    EXPECT_EQ(daten.weitere(), std::vector<std::string>{"DNKHIGH.DAT"}) << "nothing left beside";
    // Overwrites the list in memory, so that the names and scores compared below can only come
    // from the file.
    liste = Standardliste;
    HighscoresLaden(liste);
    EXPECT_EQ(liste, Testliste());
}

// A link planted at the name that the new file once had, in either case, is not followed:
// what it points at stays as it was.
TEST_F(Highscorespeichern, APlantedLinkIsNeverFollowed) {
    daten.schreiben("opfer", {'g', 'e', 'h', 'e', 'i', 'm'});
    fs::create_symlink(daten.pfad() / "opfer", daten.pfad() / "DNKHIGH.$$$");
    fs::create_symlink(daten.pfad() / "opfer", daten.pfad() / "dnkhigh.$$$");
    HighscoresSpeichern(Testliste(), programm->FehlerWin);
    EXPECT_EQ(daten.lesen("opfer"), (Bytes{'g', 'e', 'h', 'e', 'i', 'm'}));
    // The links must not make the save fail either: the list still has to arrive under its own
    // name.
    const HighscoreBytes erwartet = ListeKodieren(Testliste());
    EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(erwartet.begin(), erwartet.end()));
}

// Another player's name keeps every byte through a load and the next save, also the five
// bytes that have no character.
TEST_F(Highscorespeichern, EveryNameByteSurvivesALoadAndASave) {
    HighscoreBytes b = ListeKodieren(Standardliste);
    // Besides the five bytes without a character, 0x80 and 0xFF stand for the two ends of the
    // upper half of the code page.
    const Bytes name = {'A', 0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x80, 0xFF};
    // Clears all 50 name bytes of entry 2, from 66 up to 116. The built-in name there has 10
    // characters and the new one 8, so two old letters would otherwise stay behind it; the save
    // writes zeros there and the comparison would fail.
    std::fill(b.begin() + 6 + 55 + 5, b.begin() + 6 + 2 * 55, 0);
    b[6 + 55 + 4] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), b.begin() + 6 + 55 + 5);
    daten.schreiben("DNKHIGH.DAT", Bytes(b.begin(), b.end()));
    HighscoreTabelle liste;
    HighscoresLaden(liste);
    HighscoresSpeichern(liste, programm->FehlerWin);
    EXPECT_EQ(daten.lesen("DNKHIGH.DAT"), Bytes(b.begin(), b.end()));
}

// Files that give the built-in list, and ones that are taken.
TEST(Highscoredatei, FilesThatAreAndAreNotTaken) {
    const HighscoreBytes gut = ListeKodieren(Testliste());
    HighscoreTabelle liste;
    struct Fall {
        const char* was;
        // Changes a copy of a valid file before it is written; the two flags say whether the file
        // is then write-protected and whether the load should accept it.
        std::function<void(Bytes&)> aendern;
        bool schreibgeschuetzt;
        bool genommen;
    };
    // A file one byte short is refused, while bytes beyond 666 are ignored. The header is tried at
    // its first and its last byte. The read-only case has valid contents, so there the protection
    // alone leads to the built-in list.
    const Fall faelle[] = {
        {"665 bytes", [](Bytes& b) { b.pop_back(); }, false, false},
        {"first byte 4", [](Bytes& b) { b[0] = 4; }, false, false},
        {"another identifier", [](Bytes& b) { b[5] = 8; }, false, false},
        {"read-only", [](Bytes&) {}, true, false},
        {"longer than 666", [](Bytes& b) { b.push_back(1); }, false, true},
        {"valid", [](Bytes&) {}, false, true},
    };
    for (const Fall& f : faelle) {
        Datenordner daten;
        Bytes b(gut.begin(), gut.end());
        f.aendern(b);
        daten.schreiben("DNKHIGH.DAT", b);
        if (f.schreibgeschuetzt) daten.schreibgeschuetzt("DNKHIGH.DAT");
        // Emptied in each round, so that a load which leaves the list alone matches neither of the
        // two expected lists.
        liste = {};
        HighscoresLaden(liste);
        EXPECT_EQ(liste, f.genommen ? Testliste() : Standardliste) << f.was;
    }
    // A new directory without the file: the load falls back to the built-in list and must not
    // create the file while doing so.
    Datenordner leer;
    liste = {};
    HighscoresLaden(liste);
    EXPECT_EQ(liste, Standardliste) << "no file";
    EXPECT_TRUE(leer.weitere().empty()) << "and none made";
}

TEST(Highscoredatei, ANameLengthAbove50IsReadAs50AndTheOrderIsKept) {
    Datenordner daten;
    HighscoreTabelle liste;
    HighscoreBytes b = ListeKodieren(Testliste());
    b[6 + 4] = 200; // entry 1's length byte; its name bytes hold "Spieler 1" and zeros
    // Fills the whole field with a to z, repeated, so a name cut at 50 has no zeros in it and its
    // beginning can be recognised.
    for (int i = 0; i < 50; ++i) b[6 + 5 + i] = static_cast<std::uint8_t>('a' + i % 26);
    // Only the two low bytes need a change: entry 1 had 12000, which is below 65536, so the two
    // upper bytes are zero already.
    b[6] = 1; // entry 1 now 1 point, below entry 2
    b[7] = 0;
    daten.schreiben("DNKHIGH.DAT", Bytes(b.begin(), b.end()));
    HighscoresLaden(liste);
    EXPECT_EQ(liste[1].Name.size(), 50u);
    EXPECT_EQ(liste[1].Name.substr(0, 3), "abc");
    // The load does not sort: 1 point stays at rank 1 ahead of the 11000 of entry 2.
    EXPECT_EQ(liste[1].Score, 1);
    EXPECT_EQ(liste[2].Name, "Jürgen Größ");
}

using Speicherfehler = ProgrammTest;

// Every failure shows the notice of kind 1 and leaves the file that was there as it was.
TEST_F(Speicherfehler, AFailedSaveIsReportedAndKeepsTheOldFile) {
    struct Fall {
        const char* was;
        // Runs on a directory that already holds the old file and makes the following save fail.
        std::function<void(Datenordner&)> vorbereiten;
    };
    // A vector rather than an array, because the last case is added only where permissions have an
    // effect.
    std::vector<Fall> faelle = {
        {"old file read-only", [](Datenordner& d) { d.schreibgeschuetzt("DNKHIGH.DAT"); }},
        {"the file's name taken by a directory",
         [](Datenordner& d) {
             fs::remove(d.pfad() / "DNKHIGH.DAT");
             fs::create_directory(d.pfad() / "DNKHIGH.DAT");
             // With a file inside, the directory is not empty and cannot simply be removed; the
             // check below looks for this file to see that the directory was left alone.
             d.schreiben("DNKHIGH.DAT/alt", {});
         }},
        {"no such directory",
         [](Datenordner& d) {
             DatenverzeichnisSetzen(platform::sys::to_dos(d.pfad()) + "\\FEHLT\\");
         }},
    };
    // The player's data directory, where such a save goes instead, cannot be made either.
    if (geteuid() != 0) // the superuser writes into any directory
        faelle.push_back({"read-only directory and file, no data directory", [](Datenordner& d) {
                              d.schreibgeschuetzt("DNKHIGH.DAT");
                              fs::permissions(d.pfad(), fs::perms::owner_write,
                                              fs::perm_options::remove);
                              // The path lies in the directory that has just lost its write
                              // permission, so the player's directory cannot be created there.
                              setenv("XDG_DATA_HOME", (d.pfad() / "daten").c_str(), 1);
                          }});
    // Read before any case has run, while the variable still has its value from outside. It is
    // copied into a string, because the pointer from getenv may no longer be valid after setenv.
    const char* spielerdaten = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> spielerdaten_vorher =
        spielerdaten ? std::optional<std::string>(spielerdaten) : std::nullopt;
    Starten();
    std::string meldung;
    antworten([&](const ui::Form& f) {
        if (&f == &programm->FehlerWin) meldung = programm->FehlerWin.Fehler.caption();
        session.display().key(ui::keys::Return);
    });
    // The old file holds the built-in list and the save tries to write Testliste, so even a partly
    // successful save would show in the bytes.
    const HighscoreBytes alt = ListeKodieren(Standardliste);
    for (const Fall& f : faelle) {
        Datenordner ordner;
        ordner.schreiben("DNKHIGH.DAT", Bytes(alt.begin(), alt.end()));
        f.vorbereiten(ordner);
        // Taken after the preparation, so the comparison below finds only what the save itself
        // added or removed.
        const std::vector<std::string> vorher = ordner.weitere();
        meldung.clear();
        // set_error_mode returns the mode that was in force before. The second call therefore does
        // two things: it puts the old mode back, and its result shows that the save left 0x0004 as
        // it found it.
        const unsigned modus = platform::sys::set_error_mode(0x0004);
        w->Highscoreliste = Testliste();
        HighscoresSpeichern(w->Highscoreliste, programm->FehlerWin);
        EXPECT_EQ(platform::sys::set_error_mode(modus), 0x0004u) << f.was;
        EXPECT_EQ(meldung, "Die Highscoreliste kann nicht gespeichert werden.") << f.was;
        // Gives back the write permission that the last case takes away, without which nothing in
        // the directory could be deleted.
        fs::permissions(ordner.pfad(), fs::perms::owner_all, fs::perm_options::add);
        if (fs::is_directory(ordner.pfad() / "DNKHIGH.DAT"))
            EXPECT_TRUE(ordner.gibt("DNKHIGH.DAT/alt")) << f.was;
        else
            EXPECT_EQ(ordner.lesen("DNKHIGH.DAT"), Bytes(alt.begin(), alt.end())) << f.was;
        EXPECT_EQ(ordner.weitere(), vorher) << f.was << ": nothing left beside";
        EXPECT_EQ(w->Highscoreliste, Testliste()) << "the list in memory stays";
        // Restored in every round, since the variable belongs to the process and would reach later
        // tests. If it was not set before, it is removed, as an empty value is not the same as
        // none.
        if (spielerdaten_vorher)
            setenv("XDG_DATA_HOME", spielerdaten_vorher->c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
    }
}

// Ticking the box silences only the kind shown; the box is unticked at every showing.
TEST_F(Speicherfehler, TheNoticeIsSilencedPerKind) {
    Starten();
    TFehlerWin& notiz = programm->FehlerWin;
    // One record per showing, taken before the handler clicks or types, so it holds the state in
    // which the notice opened.
    struct Gezeigt {
        std::string meldung;
        bool angekreuzt;
        bool ok_fokussiert;
    };
    std::vector<Gezeigt> gezeigt;
    bool ankreuzen = false;
    antworten([&](const ui::Form&) {
        gezeigt.push_back({notiz.Fehler.caption(), notiz.CheckBox.checked(),
                           notiz.active_control() == &notiz.OKButton});
        bildAblegen(notiz, "fehler");
        // The point is relative to the check box, near its left edge and at half its height of 17;
        // the display wants screen coordinates.
        if (ankreuzen) session.display().click(notiz.CheckBox.client_to_screen({6, 8}));
        session.display().key(ui::keys::Return);
    });
    ankreuzen = true;
    SpeicherfehlerMelden(notiz, 1);
    SpeicherfehlerMelden(notiz, 1); // silenced
    ankreuzen = false;
    SpeicherfehlerMelden(notiz, 2);
    ankreuzen = true;
    SpeicherfehlerMelden(notiz, 2); // still shown, unticked, and now ticked
    SpeicherfehlerMelden(notiz, 2);
    SpeicherfehlerMelden(notiz, 1);
    // Six calls give three showings: the first for kind 1, which is ticked, then two for kind 2,
    // as the first of these is closed without a tick. The second, fifth and sixth calls find their
    // kind silenced.
    ASSERT_EQ(gezeigt.size(), 3u);
    EXPECT_EQ(gezeigt[0].meldung, "Die Highscoreliste kann nicht gespeichert werden.");
    EXPECT_EQ(gezeigt[1].meldung, "Die Einstellungen können nicht gespeichert werden.");
    EXPECT_EQ(gezeigt[2].meldung, "Die Einstellungen können nicht gespeichert werden.");
    // The second showing follows one that was closed with the box ticked, so it would open ticked
    // if the box were not reset.
    for (const Gezeigt& g : gezeigt) {
        EXPECT_FALSE(g.angekreuzt) << g.meldung;
        EXPECT_TRUE(g.ok_fokussiert) << g.meldung;
    }
    // A tick clears the flag of the kind shown, and by now each kind has been ticked once.
    EXPECT_FALSE(notiz.MeldungZeigen[1]);
    EXPECT_FALSE(notiz.MeldungZeigen[2]);
}

} // namespace
} // namespace dnk::test
