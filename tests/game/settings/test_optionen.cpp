// The options dialog over the real main window on a headless screen: its number format, the
// limits of the plus and minus buttons, the presets, and what OK and Abbruch apply.

#include "game/Dnkmain.h"
#include "game/board/geometrie.h"
#include "game/model/datenpfad.h"
#include "game/model/geheimcode.h"
#include "game/model/spielstand.h"
#include "game/settings/Dnkoptio.h"
#include "game/sound/soundbank.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/backend/headless/recording_audio.h"
#include "platform/sys/paths.h"
#include "tests/game/datenordner.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace dnk {
namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;

TEST(Zahlformat, TwoBlanksBeforeOneDigitAndBack) {
    const std::pair<int, const char*> faelle[] = {{1, "  1"}, {4, "  4"}, {9, "  9"}, {10, "10"},
                                                  {12, "12"}, {30, "30"}, {99, "99"}};
    for (const auto& [n, text] : faelle) {
        EXPECT_EQ(ZahlAlsText(static_cast<std::uint8_t>(n)), text);
        EXPECT_EQ(TextAlsZahl(text), n) << text;
    }
    EXPECT_EQ(TextAlsZahl("   7"), 7);
    EXPECT_EQ(TextAlsZahl(""), 0);
}

using test::Datenordner;

// The main window with the options dialog, shown and first activated, on a screen of its size.
class Optionen_ {
  public:
    explicit Optionen_(ui::Size bildschirm) : session(bildschirm) {
        audio = &platform::backend::install_recording_audio();
        // Whatever the start reports is acknowledged.
        session.display().set_script([this](const ui::Form* modal) {
            if (modal != nullptr) session.display().key(ui::keys::Return);
        });
        ui::Application& app = session.app();
        app.set_title("Denko Maxidrall");
        w = &app.create_form<TMainWindow>();
        S = &w->Partie.Stand;
        Optionen = o = &app.create_form<TOptionen>();
        w->show();
        session.run_until_idle();
    }
    ~Optionen_() {
        w->Sounds.SoundStoppen();
        MainWindow = nullptr;
        Optionen = nullptr;
    }

    void Klick(ui::Window& c) {
        session.display().click(c.client_to_screen({c.width() / 2, c.height() / 2}));
    }
    // Opens the dialog from the menu command; `bedienen` clicks what it wants while the
    // dialog is open, then `schliessen` closes it.
    void Dialog(const std::function<void()>& bedienen, ui::Window* schliessen) {
        bool fertig = false;
        fehlerbox.clear();
        session.display().set_script([&, schliessen](const ui::Form* modal) {
            if (modal == o && !fertig) {
                fokus_beim_oeffnen = session.screen().focus();
                bedienen();
                if (schliessen != nullptr)
                    Klick(*schliessen);
                else
                    session.display().key(ui::keys::Escape);
                fertig = true;
            } else if (modal != nullptr && modal != o) {
                fehlerbox = modal->caption();
                for (const auto& c : modal->children()) fehlerbox += "|" + c->caption();
                session.display().key(ui::keys::Return);
            }
        });
        w->Optionen_KIick();
        session.display().set_script({});
        session.run_until_idle();
    }

    platform::backend::HeadlessSession session;
    platform::backend::RecordingAudio* audio = nullptr;
    TMainWindow* w = nullptr;
    Spielstand* S = nullptr;
    TOptionen* o = nullptr;
    ui::Window* fokus_beim_oeffnen = nullptr;
    std::string fehlerbox;
};

class Optionendialog_ : public ::testing::Test {
  protected:
    Datenordner daten;
};

// Each row: the pair's value before, the button, the value after.
TEST_F(Optionendialog_, PlusAndMinusStopAtTheirLimits) {
    Optionen_ t({1024, 768});
    TOptionen& o = *t.o;
    struct Fall {
        ui::Edit& anzeige;
        ui::BitButton& knopf;
        void (TOptionen::*aend)(ui::Window&);
        int vorher, nachher;
    };
    const Fall faelle[] = {
        {o.reihen_anz, o.reihen_pl, &TOptionen::reihen_aend, 29, 30},
        {o.reihen_anz, o.reihen_pl, &TOptionen::reihen_aend, 30, 30},
        {o.reihen_anz, o.reihen_mi, &TOptionen::reihen_aend, 5, 4},
        {o.reihen_anz, o.reihen_mi, &TOptionen::reihen_aend, 4, 4},
        {o.spalten_anz, o.spalten_pl, &TOptionen::spalten_aend, 9, 10},
        {o.spalten_anz, o.spalten_pl, &TOptionen::spalten_aend, 12, 12},
        {o.spalten_anz, o.spalten_mi, &TOptionen::spalten_aend, 1, 1},
        {o.farben_anz, o.farben_pl, &TOptionen::farben_aend, 11, 12},
        {o.farben_anz, o.farben_pl, &TOptionen::farben_aend, 12, 12},
        {o.farben_anz, o.farben_mi, &TOptionen::farben_aend, 2, 1},
        {o.farben_anz, o.farben_mi, &TOptionen::farben_aend, 1, 1},
        {o.fenster_anz, o.fenster_pl, &TOptionen::fenster_aend, 98, 99},
        {o.fenster_anz, o.fenster_pl, &TOptionen::fenster_aend, 99, 99},
        {o.fenster_anz, o.fenster_mi, &TOptionen::fenster_aend, 1, 1},
        // Any sender but the plus button lowers.
        {o.reihen_anz, o.OKBtn, &TOptionen::reihen_aend, 10, 9},
    };
    for (const Fall& f : faelle) {
        f.anzeige.set_text(ZahlAlsText(static_cast<std::uint8_t>(f.vorher)));
        (o.*f.aend)(f.knopf);
        EXPECT_EQ(f.anzeige.text(), ZahlAlsText(static_cast<std::uint8_t>(f.nachher)))
            << f.anzeige.name << " " << f.knopf.name << " from " << f.vorher;
    }
}

TEST_F(Optionendialog_, PlusStopsAtWhatTheScreenTakes) {
    // MaxReihen (200 - 20 - 36 - 22) div 9 = 13; MaxSpalten (120 - 8 + 12 - 38) div 8 = 10.
    Optionen_ t({120, 200});
    TOptionen& o = *t.o;
    ASSERT_EQ(t.S->Spalten, 4);
    EXPECT_EQ(MaxReihen(), 13);
    EXPECT_EQ(MaxSpalten(t.S->Spalten), 10);
    o.reihen_anz.set_text("12");
    o.reihen_aend(o.reihen_pl);
    o.reihen_aend(o.reihen_pl);
    EXPECT_EQ(o.reihen_anz.text(), "13");
    o.spalten_anz.set_text("  9");
    o.spalten_aend(o.spalten_pl);
    o.spalten_aend(o.spalten_pl);
    EXPECT_EQ(o.spalten_anz.text(), "10");
    // The presets do not ask the screen.
    o.MaxidrallClick();
    EXPECT_EQ(o.reihen_anz.text(), "16");
    EXPECT_EQ(o.spalten_anz.text(), "12");
}

TEST_F(Optionendialog_, OpensFilledWithOkFocusedAndTheValuesOutOfTheTabOrder) {
    Optionen_ t({1024, 768});
    t.S->Reihen = 8;
    t.S->Fenster = 5;
    t.S->SoundAn = false;
    std::vector<std::string> gezeigt;
    t.Dialog(
        [&] {
            for (ui::Edit* e :
                 {&t.o->reihen_anz, &t.o->spalten_anz, &t.o->farben_anz, &t.o->fenster_anz})
                gezeigt.push_back(e->text());
            gezeigt.push_back(t.o->SoundBox.checked() ? "an" : "aus");
        },
        &t.o->CancelBtn);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"  8", "  4", "  6", "  5", "aus"}));
    EXPECT_EQ(t.fokus_beim_oeffnen, &t.o->OKBtn);
    for (ui::Window* c : t.o->tab_list()) EXPECT_EQ(dynamic_cast<ui::Edit*>(c), nullptr);
}

TEST_F(Optionendialog_, PresetsSetThreeValuesAndLeaveStepAndSound) {
    Optionen_ t({1024, 768});
    TOptionen& o = *t.o;
    struct Fall {
        ui::BitButton& knopf;
        const char *reihen, *spalten, *farben;
    };
    const Fall faelle[] = {{o.Cool, "  8", "  6", "  9"},
                           {o.Maxidrall, "16", "12", "12"},
                           {o.Klassisch, "10", "  4", "  6"}};
    for (const Fall& f : faelle) {
        t.Dialog(
            [&] {
                o.fenster_anz.set_text(" 7");
                o.SoundBox.set_checked(false);
                t.Klick(f.knopf);
            },
            nullptr);
        // The fields keep what they showed last.
        EXPECT_EQ(o.reihen_anz.text(), f.reihen) << f.knopf.name;
        EXPECT_EQ(o.spalten_anz.text(), f.spalten) << f.knopf.name;
        EXPECT_EQ(o.farben_anz.text(), f.farben) << f.knopf.name;
        EXPECT_EQ(o.fenster_anz.text(), " 7") << f.knopf.name;
        EXPECT_FALSE(o.SoundBox.checked()) << f.knopf.name;
    }
    // Closed with Esc each time: nothing applied.
    EXPECT_EQ(t.S->Reihen, 10);
    EXPECT_EQ(t.S->Spalten, 4);
    EXPECT_EQ(t.S->Farben, 6);
    EXPECT_EQ(t.S->Fenster, 4);
    EXPECT_TRUE(t.S->SoundAn);
}

TEST_F(Optionendialog_, AbbruchChangesNothingButRepaints) {
    Optionen_ t({1024, 768});
    int gemalt = 0;
    auto malen = t.w->Brett_PB.on_paint;
    t.w->Brett_PB.on_paint = [&](ui::Window& s) {
        ++gemalt;
        malen(s);
    };
    const auto code = t.S->Geheimcode;
    const ui::Rect platz = t.w->bounds();
    t.Dialog(
        [&] {
            t.Klick(t.o->Maxidrall);
            t.Klick(t.o->fenster_mi);
            t.Klick(t.o->SoundBox);
        },
        &t.o->CancelBtn);
    EXPECT_GT(gemalt, 0);
    EXPECT_EQ(t.S->Reihen, 10);
    EXPECT_EQ(t.S->Spalten, 4);
    EXPECT_EQ(t.S->Farben, 6);
    EXPECT_EQ(t.S->Fenster, 4);
    EXPECT_TRUE(t.S->SoundAn);
    EXPECT_TRUE(t.S->SpielLaeuft);
    EXPECT_EQ(t.S->Geheimcode, code);
    EXPECT_EQ(t.w->bounds(), platz);
}

TEST_F(Optionendialog_, OkWithOnlyTheStepChangedKeepsTheRunningGame) {
    Optionen_ t({1024, 768});
    t.S->Tipps[10][1] = 3;
    const auto code = t.S->Geheimcode;
    const std::uint32_t zufall = t.S->Zufallswert;
    t.Dialog([&] { t.Klick(t.o->fenster_mi); }, &t.o->OKBtn);
    EXPECT_EQ(t.S->Fenster, 3);
    EXPECT_EQ(t.w->client_width(), (11 * 4 + 54) * 3);
    EXPECT_TRUE(t.S->SpielLaeuft);
    EXPECT_EQ(t.S->Geheimcode, code);
    EXPECT_EQ(t.S->Zufallswert, zufall);
    EXPECT_EQ(t.S->Tipps[10][1], 3);
}

TEST_F(Optionendialog_, OkAfterOneMoreColourEndsTheGameAndStartsANewOne) {
    Optionen_ t({1024, 768});
    std::vector<bool> code_gemalt_im_spiel; // SpielLaeuft at each paint of the code area
    auto malen = t.w->Loesung_PB.on_paint;
    t.w->Loesung_PB.on_paint = [&](ui::Window& s) {
        code_gemalt_im_spiel.push_back(t.S->SpielLaeuft);
        malen(s);
    };
    t.S->Tipps[10][2] = 5;
    t.S->AktReihe = 9;
    t.Dialog([&] { t.Klick(t.o->farben_pl); }, &t.o->OKBtn);
    EXPECT_EQ(t.S->Farben, 7);
    // The board was laid out with the old game ended, its code shown, before the new one.
    ASSERT_FALSE(code_gemalt_im_spiel.empty());
    EXPECT_FALSE(code_gemalt_im_spiel.front());
    EXPECT_TRUE(t.S->SpielLaeuft);
    EXPECT_EQ(t.S->AktReihe, 10);
    EXPECT_EQ(t.S->Tipps[10][2], 0);
}

TEST_F(Optionendialog_, OkWithTheSettingsInEffectStartsNoNewGame) {
    Optionen_ t({1024, 768});
    const std::uint32_t zufall = t.S->Zufallswert;
    t.Dialog([&] { t.Klick(t.o->Klassisch); }, &t.o->OKBtn);
    EXPECT_TRUE(t.S->SpielLaeuft);
    EXPECT_EQ(t.S->Zufallswert, zufall);
}

// Maxidrall applied where the screen is small: the step is lowered to what fits, never to 0.
TEST_F(Optionendialog_, MaxidrallOnASmallScreenLowersTheStep) {
    struct Fall {
        ui::Size bildschirm;
        int max_fenster, schritt;
    };
    const Fall faelle[] = {{{640, 480}, 2, 2}, {{160, 200}, 0, 1}};
    for (const Fall& f : faelle) {
        Optionen_ t(f.bildschirm);
        t.Dialog(
            [&] {
                t.Klick(t.o->Maxidrall);
                t.Klick(t.o->fenster_pl);
            },
            &t.o->OKBtn);
        EXPECT_EQ(t.S->Reihen, 16);
        EXPECT_EQ(t.S->Spalten, 12);
        EXPECT_EQ(t.S->Farben, 12);
        EXPECT_EQ(MaxFenster(*t.S), f.max_fenster);
        EXPECT_EQ(t.S->Fenster, f.schritt);
        std::string gezeigt;
        t.Dialog([&] { gezeigt = t.o->fenster_anz.text(); }, &t.o->CancelBtn);
        EXPECT_EQ(gezeigt, ZahlAlsText(static_cast<std::uint8_t>(f.schritt)));
    }
}

TEST_F(Optionendialog_, SoundSwitchedOnLoadsTheBankOnce) {
    Optionen_ t({1024, 768});
    // As after a start with sound off.
    t.w->Sounds.SoundsFreigeben();
    t.w->Sounds.SoundsGeladen = false;
    t.S->SoundAn = false;
    t.Dialog([&] { t.Klick(t.o->SoundBox); }, &t.o->OKBtn);
    EXPECT_TRUE(t.S->SoundAn);
    EXPECT_TRUE(t.w->Sounds.SoundsGeladen);
    EXPECT_EQ(t.fehlerbox, "");
    // Loaded already: the files are not wanted again.
    daten.SoundsLoeschen();
    t.Dialog([] {}, &t.o->OKBtn);
    EXPECT_EQ(t.fehlerbox, "");
    EXPECT_FALSE(t.w->Sounds.SoundDaten[1].empty());
}

TEST_F(Optionendialog_, AFailingBankShowsTheErrorBoxAndTheRestIsApplied) {
    daten.SoundsLoeschen();
    Optionen_ t({1024, 768});
    t.S->SoundAn = false;
    t.Dialog(
        [&] {
            t.Klick(t.o->SoundBox);
            t.Klick(t.o->Cool);
        },
        &t.o->OKBtn);
    EXPECT_NE(t.fehlerbox.find("Denko Maxidrall"), std::string::npos) << t.fehlerbox;
    EXPECT_NE(t.fehlerbox.find("Datei nicht gefunden"), std::string::npos) << t.fehlerbox;
    EXPECT_TRUE(t.S->SoundAn);
    EXPECT_FALSE(t.w->Sounds.SoundsGeladen);
    EXPECT_EQ(t.S->Reihen, 8);
    EXPECT_EQ(t.S->Spalten, 6);
    EXPECT_EQ(t.S->Farben, 9);
    EXPECT_TRUE(t.S->SpielLaeuft);
    EXPECT_EQ(t.w->client_width(), (11 * 6 + 54) * 4);
}

} // namespace
} // namespace dnk
