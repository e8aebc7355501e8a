// Start-up, first activation and closing of the main window, with the six forms of the program.

#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/model/spielstand.h"
#include "game/settings/Dnkoptio.h"
#include "game/settings/einstellungssatz.h"
#include "tests/game/programm_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <utility>

namespace dnk {
namespace {

namespace ui = platform::ui;

void EinstellungenAblegen(const test::Datenordner& daten, const EinstellungsSatz& satz) {
    const EinstellungsBytes b = SatzKodieren(satz);
    daten.schreiben("DENKOMAX.CFG", test::Bytes(b.begin(), b.end()));
}

std::string TexteDerForm(const ui::Window& w) {
    std::string s = w.caption();
    for (const auto& c : w.children()) s += "|" + TexteDerForm(*c);
    return s;
}

class MainWindow_ : public test::ProgrammTest {
  protected:
    // The program as the entry makes it, the main window shown and first activated;
    // nachInits holds the generator's state after the main window's creation.
    void Starten() {
        Anlegen();
        nachInits = S->Zufallswert; // the dialogs draw nothing
        ProgrammTest::Starten();
    }

    static std::uint32_t Weiter(std::uint32_t z, int ziehungen) {
        for (int i = 0; i < ziehungen; ++i) z = z * 134775813u + 1u;
        return z;
    }

    std::uint32_t nachInits = 0;
};

TEST_F(MainWindow_, StartsCentredWithTheStartSoundAndTheDialogsHidden) {
    Starten();
    ASSERT_FALSE(audio->events().empty());
    EXPECT_TRUE(audio->events().front().is_play());
    EXPECT_EQ(audio->events().front().size, w->Sounds.SoundDaten[1].size());
    EXPECT_EQ(w->bounds(), (ui::Rect{312, 129, 712, 639})); // 400 x 510, centred
    EXPECT_EQ(w->client_width(), 392);
    EXPECT_EQ(w->client_height(), 464);
    EXPECT_EQ(w->caption(), "Denko Maxidrall");
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, S->Einstellungen.Reihen);

    const Programm& p = *programm;
    const std::tuple<const ui::Form*, const char*, int, int> dialoge[] = {
        {&p.AboutBox, "Infos", 282, 213},         {&p.Optionen, "Optionen", 469, 213},
        {&p.HighScoreWin, "Highscore", 317, 353}, {&p.HS_Ein_Win, "Glückwunsch!", 319, 184},
        {&p.FehlerWin, "Fehler", 416, 174},
    };
    for (const auto& [form, caption, breite, hoehe] : dialoge) {
        EXPECT_FALSE(form->visible()) << caption;
        EXPECT_EQ(form->caption(), caption);
        EXPECT_EQ(form->client_width(), breite) << caption;
        EXPECT_EQ(form->client_height(), hoehe) << caption;
    }
}

TEST_F(MainWindow_, FirstActivationDrawsOneNewCodeAndLaterOnesNone) {
    Starten();
    // Creation drew one code of four positions, the first activation another one.
    EXPECT_EQ(S->Zufallswert, Weiter(nachInits, 4));
    EXPECT_FALSE(w->ErsteAktivierung);

    // A dialog over the window and back: the window is activated again, no new game.
    const std::uint32_t vorher = S->Zufallswert;
    session.display().set_script([&](const ui::Form* modal) {
        if (modal == &programm->AboutBox) session.display().key(ui::keys::Escape);
    });
    w->Info2Click();
    session.run_until_idle();
    EXPECT_EQ(S->Zufallswert, vorher);
    EXPECT_TRUE(S->SpielLaeuft);
}

// The model reads no clock: the window's creation hands it the time of day for the seed.
TEST_F(MainWindow_, CreationSeedsTheGeneratorFromTheTimeOfDay) {
    session.clock().day = {13, 45, 27, 89};
    Starten();
    // Seeded with 0x1B590D2D, then the creation's game of four positions drew its code.
    EXPECT_EQ(nachInits, Weiter(0x1B590D2Du, 4));
    EXPECT_EQ(w->Punkte.caption(), "756 ");
}

// The score panel aligns right: its caption keeps a blank from the edge.
TEST(Punkteanzeige, TheScoresTextWithATrailingBlank) {
    const std::pair<std::int32_t, const char*> faelle[] = {
        {0, "0 "}, {15569, "15.569 "}, {44789760, "44.789.760 "}};
    for (const auto& [punkte, anzeige] : faelle) EXPECT_EQ(Punkteanzeige(punkte), anzeige);
}

TEST_F(MainWindow_, AFailingSoundBankIsReportedAndStartUpGoesOn) {
    daten.SoundsLoeschen();
    std::string fehlerbox;
    session.display().set_script([&](const ui::Form* modal) {
        if (modal == nullptr || !fehlerbox.empty()) return;
        fehlerbox = TexteDerForm(*modal);
        session.display().key(ui::keys::Return);
    });
    Starten();
    EXPECT_NE(fehlerbox.find("Denko Maxidrall"), std::string::npos) << fehlerbox;
    EXPECT_NE(fehlerbox.find("Datei nicht gefunden"), std::string::npos) << fehlerbox;
    EXPECT_FALSE(w->Sounds.SoundsGeladen);
    EXPECT_TRUE(S->Einstellungen.SoundAn);
    EXPECT_TRUE(audio->events().empty());
    // The window is laid out and a game set up all the same.
    EXPECT_EQ(w->bounds(), (ui::Rect{312, 129, 712, 639}));
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->Punkte, 756);
}

TEST_F(MainWindow_, SettingsFromTheFileAndSoundOffLoadNothing) {
    Einstellungen datei = Standardeinstellungen;
    datei.Reihen = 8;
    datei.Spalten = 6;
    datei.Farben = 9;
    datei.Fenster = 5;
    datei.SoundAn = false;
    EinstellungenAblegen(daten, SatzAusEinstellungen(datei, 1024, 768));
    Starten();
    EXPECT_FALSE(w->Sounds.SoundsGeladen);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_EQ(S->Einstellungen.Fenster, 5);
    EXPECT_EQ(w->client_width(), (11 * 6 + 54) * 5);
    EXPECT_EQ(S->Punkte, 16767); // the game of 9 colours, 8 rows and 6 positions
}

TEST_F(MainWindow_, ClosingStopsAndReleasesTheSoundsAndEndsTheProgram) {
    Starten();
    ASSERT_TRUE(w->Sounds.SoundsGeladen);
    w->Beenden1Click();
    session.run_until_idle();
    EXPECT_FALSE(w->visible());
    ASSERT_FALSE(audio->events().empty());
    EXPECT_FALSE(audio->events().back().is_play());
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(w->Sounds.SoundDaten[k].empty()) << k;
}

} // namespace
} // namespace dnk
