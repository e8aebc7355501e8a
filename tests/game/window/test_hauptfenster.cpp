// Start-up, first activation and closing of the main window, with the six forms of the program.

#include "game/Dnkmain.h"
#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/model/datenpfad.h"
#include "game/model/geheimcode.h"
#include "game/model/spielstand.h"
#include "game/programm.h"
#include "game/settings/Dnkoptio.h"
#include "game/settings/einstellungen.h"
#include "game/settings/einstellungssatz.h"
#include "game/sound/soundbank.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"
#include "platform/ui/label.h"
#include "tests/game/datenordner.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace dnk {
namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;

using test::Datenordner;

void Einstellungen(const Datenordner& daten, const EinstellungsSatz& satz) {
    const EinstellungsBytes b = SatzKodieren(satz);
    daten.schreiben("DENKOMAX.CFG", test::Bytes(b.begin(), b.end()));
}

std::string TexteDerForm(const ui::Window& w) {
    std::string s = w.caption();
    for (const auto& c : w.children()) s += "|" + TexteDerForm(*c);
    return s;
}

TEST(Zentrieren, DialogEdgesOverTheMainWindow) {
    struct Fall {
        int haupt_links, haupt_breite, dialog_breite, kante;
    };
    // On a screen 640 pixels wide.
    const Fall faelle[] = {
        {120, 400, 300, 170}, // middles lined up
        {400, 400, 300, 340}, // right edge on the screen's edge
        {330, 400, 300, 380}, // reaches 40 pixels past the screen edge
        {20, 300, 469, 0},    // -64, kept at 0
        {0, 400, 700, 0},     // wider than the screen
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MittigeKante(640, f.dialog_breite, f.haupt_links, f.haupt_breite), f.kante)
            << f.haupt_links << " " << f.haupt_breite << " " << f.dialog_breite;
}

class Hauptfenster_ : public ::testing::Test {
  protected:
    void SetUp() override { audio = &platform::backend::install_recording_audio(); }
    void TearDown() override {
        if (w != nullptr) w->Sounds.SoundStoppen();
        MainWindow = nullptr;
    }

    // The forms as the program creates them, the main window shown and first activated; a
    // fresh main window holds a fresh game, S its model.
    void Starten() {
        w = &ProgrammAnlegen();
        S = &w->Partie.Stand;
        nachInits = S->Zufallswert; // the dialogs draw nothing
        w->show();
        session.run_until_idle();
    }

    static std::uint32_t Weiter(std::uint32_t z, int ziehungen) {
        for (int i = 0; i < ziehungen; ++i) z = z * 134775813u + 1u;
        return z;
    }

    platform::backend::HeadlessSession session{{1024, 768}};
    platform::backend::RecordingAudio* audio = nullptr;
    TMainWindow* w = nullptr;
    Spielstand* S = nullptr;
    std::uint32_t nachInits = 0;
};

TEST_F(Hauptfenster_, StartsCentredWithTheStartSoundAndTheDialogsHidden) {
    Datenordner daten;
    Starten();
    ASSERT_FALSE(audio->events().empty());
    EXPECT_TRUE(audio->events().front().is_play());
    EXPECT_EQ(audio->events().front().size, w->Sounds.SoundDaten[1].size());
    EXPECT_EQ(w->bounds(), (ui::Rect{312, 129, 712, 639})); // 400 x 510, centred
    EXPECT_EQ(w->client_width(), 392);
    EXPECT_EQ(w->client_height(), 464);
    EXPECT_EQ(w->caption(), "Denko Maxidrall");
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, S->Reihen);

    const std::tuple<ui::Form*, const char*, int, int> dialoge[] = {
        {AboutBox, "Infos", 282, 213},         {Optionen, "Optionen", 469, 213},
        {HighScoreWin, "Highscore", 317, 353}, {HS_Ein_Win, "Glückwunsch!", 319, 184},
        {FehlerWin, "Fehler", 416, 174},
    };
    for (const auto& [form, caption, breite, hoehe] : dialoge) {
        EXPECT_FALSE(form->visible()) << caption;
        EXPECT_EQ(form->caption(), caption);
        EXPECT_EQ(form->client_width(), breite) << caption;
        EXPECT_EQ(form->client_height(), hoehe) << caption;
    }
}

TEST_F(Hauptfenster_, FirstActivationDrawsOneNewCodeAndLaterOnesNone) {
    Datenordner daten;
    Starten();
    // Creation drew one code of four positions, the first activation another one.
    EXPECT_EQ(S->Zufallswert, Weiter(nachInits, 4));
    EXPECT_FALSE(w->ErsteAktivierung);

    // A dialog over the window and back: the window is activated again, no new game.
    const std::uint32_t vorher = S->Zufallswert;
    session.display().set_script([&](const ui::Form* modal) {
        if (modal == AboutBox) session.display().key(ui::keys::Escape);
    });
    w->Info2Click();
    session.run_until_idle();
    EXPECT_EQ(S->Zufallswert, vorher);
    EXPECT_TRUE(S->SpielLaeuft);
}

TEST_F(Hauptfenster_, AFailingSoundBankIsReportedAndStartUpGoesOn) {
    Datenordner daten(false);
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
    EXPECT_TRUE(S->SoundAn);
    EXPECT_TRUE(audio->events().empty());
    // The window is laid out and a game set up all the same.
    EXPECT_EQ(w->bounds(), (ui::Rect{312, 129, 712, 639}));
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->Punkte, 756);
}

TEST_F(Hauptfenster_, SettingsFromTheFileAndSoundOffLoadNothing) {
    Datenordner daten;
    Spielstand datei;
    Standardeinstellungen(datei);
    datei.Reihen = 8;
    datei.Spalten = 6;
    datei.Farben = 9;
    datei.Fenster = 5;
    datei.SoundAn = false;
    Einstellungen(daten, SatzAusEinstellungen(datei, 1024, 768));
    Starten();
    EXPECT_FALSE(w->Sounds.SoundsGeladen);
    EXPECT_TRUE(audio->events().empty());
    EXPECT_EQ(S->Fenster, 5);
    EXPECT_EQ(w->client_width(), (11 * 6 + 54) * 5);
    EXPECT_EQ(S->Punkte, 16767); // the game of 9 colours, 8 rows and 6 positions
}

// Files that must not be taken: each leaves the built-in settings.
TEST_F(Hauptfenster_, SettingsFilesThatAreNotTaken) {
    struct Fall {
        const char* was;
        std::function<void(EinstellungsSatz&)> aendern;
    };
    const Fall faelle[] = {
        {"another screen size", [](EinstellungsSatz& s) { s.BildschirmBreite = 800; }},
        {"length byte 4", [](EinstellungsSatz& s) { s.Kennung[0] = 4; }},
        {"rows out of range", [](EinstellungsSatz& s) { s.Reihen = 31; }},
        {"no positions", [](EinstellungsSatz& s) { s.Spalten = 0; }},
        {"colour outside the colour type", [](EinstellungsSatz& s) { s.Farbtabelle[3] = -22; }},
    };
    Spielstand e;
    for (const Fall& f : faelle) {
        Datenordner daten(false);
        Standardeinstellungen(e);
        e.Reihen = 8;
        EinstellungsSatz satz = SatzAusEinstellungen(e, 1024, 768);
        f.aendern(satz);
        Einstellungen(daten, satz);
        e.Reihen = 0;
        EinstellungenLaden(e);
        EXPECT_EQ(e.Reihen, 10) << f.was;
    }
    // A step too large for the screen is lowered to the largest that fits.
    Datenordner daten(false);
    Standardeinstellungen(e);
    e.Fenster = 40;
    Einstellungen(daten, SatzAusEinstellungen(e, 1024, 768));
    EinstellungenLaden(e);
    EXPECT_EQ(e.Fenster, 6);
}

TEST_F(Hauptfenster_, ClosingStopsAndReleasesTheSoundsAndEndsTheProgram) {
    Datenordner daten;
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
