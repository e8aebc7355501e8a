// The options dialog over the real main window on a headless screen: its number format, the
// limits of the plus and minus buttons, the presets, and what OK and Abbruch apply.

#include "game/board/geometrie.h"
#include "game/model/einstellungen.h"
#include "game/model/spielstand.h"
#include "game/settings/Dnkoptio.h"
#include "tests/game/programm_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace dnk {
namespace {

namespace ui = platform::ui;

// A single digit gets two blanks and two digits get none, so the texts differ in length. Reading
// back skips leading blanks, however many there are, and takes an empty text as 0.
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

// The program on a screen of the fixture's size, started by each test; whatever the start
// reports is acknowledged.
class Optionendialog_ : public test::ProgrammTest {
  protected:
    explicit Optionendialog_(ui::Size bildschirm = {1024, 768}) : ProgrammTest(bildschirm) {}

    // Hides the fixture's Starten, which is not virtual, and calls it by its full name. The script
    // must be set first, because the start itself may open a box, for example when the sound files
    // are gone, and the box needs an answer. Each test of this class calls this before anything
    // else: optionen, w and S are null until the program is built.
    void Starten() {
        session.display().set_script([this](const ui::Form* modal) {
            if (modal != nullptr) session.display().key(ui::keys::Return);
        });
        ProgrammTest::Starten();
        optionen = &programm->Optionen;
    }
    // Clicks the middle of a control. Unlike the fixture's klick it does not run the session
    // afterwards, as the scripts use it while a dialog is open.
    void Klick(ui::Window& c) {
        session.display().click(c.client_to_screen({c.width() / 2, c.height() / 2}));
    }
    // Opens the dialog from the menu command; `bedienen` clicks what it wants while the
    // dialog is open, then `schliessen` closes it.
    void Dialog(const std::function<void()>& bedienen, ui::Window* schliessen) {
        // The script can be called again while the options dialog is still the modal one; this
        // flag keeps the clicks from being made twice.
        bool fertig = false;
        fehlerbox.clear();
        session.display().set_script([&, schliessen](const ui::Form* modal) {
            if (modal == optionen && !fertig) {
                // Read before the clicks, which could move the focus.
                fokus_beim_oeffnen = session.screen().focus();
                bedienen();
                if (schliessen != nullptr)
                    Klick(*schliessen);
                else
                    session.display().key(ui::keys::Escape);
                fertig = true;
            } else if (modal != nullptr && modal != optionen) {
                // Any other form counts as a message: its caption and those of its children are
                // joined with "|", so that a test can search title and text in one string. A later
                // box replaces an earlier one.
                fehlerbox = modal->caption();
                for (const auto& c : modal->children()) fehlerbox += "|" + c->caption();
                session.display().key(ui::keys::Return);
            }
        });
        w->Optionen_KIick();
        // The script refers to locals of this call and must be gone before they are.
        session.display().set_script({});
        session.run_until_idle();
    }

    TOptionen* optionen = nullptr;
    ui::Window* fokus_beim_oeffnen = nullptr;
    // Empty when no other form opened during the last Dialog.
    std::string fehlerbox;
};

// Each row: the pair's value before, the button, the value after.
TEST_F(Optionendialog_, PlusAndMinusStopAtTheirLimits) {
    Starten();
    TOptionen& o = *optionen;
    struct Fall {
        ui::Edit& anzeige;
        ui::BitButton& knopf;
        // The handlers are called directly, without opening the dialog; the button passed as
        // sender decides the direction.
        void (TOptionen::*aend)(ui::Window&);
        int vorher, nachher;
    };
    // On this large screen the fixed limits decide: 4 to 30 rows, 1 to 12 positions, 1 to 12
    // colours and a step of 1 to 99. The step's limit does not ask the screen; whether the step
    // fits is settled when OK applies it.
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
        // The handlers count from the text in the field, not from the settings in effect, so each
        // row can choose its own starting value.
        f.anzeige.set_text(ZahlAlsText(static_cast<std::uint8_t>(f.vorher)));
        (o.*f.aend)(f.knopf);
        EXPECT_EQ(f.anzeige.text(), ZahlAlsText(static_cast<std::uint8_t>(f.nachher)))
            << f.anzeige.name << " " << f.knopf.name << " from " << f.vorher;
    }
}

// A screen so small that its own limits, 13 rows and 10 positions, lie below the fixed 30 and 12.
class SchmalerSchirm_ : public Optionendialog_ {
  protected:
    SchmalerSchirm_() : Optionendialog_({120, 200}) {}
};

TEST_F(SchmalerSchirm_, PlusStopsAtWhatTheScreenTakes) {
    // MaxReihen (200 - 20 - 36 - 22) div 9 = 13; MaxSpalten (120 - 8 + 12 - 38) div 8 = 10.
    Starten();
    TOptionen& o = *optionen;
    // MaxSpalten is given the current number of positions, so the 10 worked out above is tied to
    // this start value.
    ASSERT_EQ(S->Einstellungen.Spalten, 4);
    EXPECT_EQ(MaxReihen(), 13);
    EXPECT_EQ(MaxSpalten(S->Einstellungen.Spalten), 10);
    // From 12 the first press gives 13 and the second must leave it there.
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
    Starten();
    // Changed after the start and before the opening, so the dialog must read the settings each
    // time it is shown. Positions and colours keep their defaults, 4 and 6.
    S->Einstellungen.Reihen = 8;
    S->Einstellungen.Fenster = 5;
    S->Einstellungen.SoundAn = false;
    std::vector<std::string> gezeigt;
    Dialog(
        [&] {
            for (ui::Edit* e : {&optionen->reihen_anz, &optionen->spalten_anz,
                                &optionen->farben_anz, &optionen->fenster_anz})
                gezeigt.push_back(e->text());
            gezeigt.push_back(optionen->SoundBox.checked() ? "an" : "aus");
            bildAblegen(*optionen, "optionen");
        },
        &optionen->CancelBtn);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"  8", "  4", "  6", "  5", "aus"}));
    EXPECT_EQ(fokus_beim_oeffnen, &optionen->OKBtn);
    // The number fields are the dialog's Edit controls; none may be reached with Tab.
    for (ui::Window* c : optionen->tab_list()) EXPECT_EQ(dynamic_cast<ui::Edit*>(c), nullptr);
}

TEST_F(Optionendialog_, PresetsSetThreeValuesAndLeaveStepAndSound) {
    Starten();
    TOptionen& o = *optionen;
    struct Fall {
        ui::BitButton& knopf;
        const char *reihen, *spalten, *farben;
    };
    const Fall faelle[] = {{o.Cool, "  8", "  6", "  9"},
                           {o.Maxidrall, "16", "12", "12"},
                           {o.Klassisch, "10", "  4", "  6"}};
    for (const Fall& f : faelle) {
        Dialog(
            [&] {
                // One blank, not the two that ZahlAlsText would write, so even a rewrite of the
                // same number would show in the check below.
                o.fenster_anz.set_text(" 7");
                o.SoundBox.set_checked(false);
                Klick(f.knopf);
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
    EXPECT_EQ(S->Einstellungen.Reihen, 10);
    EXPECT_EQ(S->Einstellungen.Spalten, 4);
    EXPECT_EQ(S->Einstellungen.Farben, 6);
    EXPECT_EQ(S->Einstellungen.Fenster, 4);
    EXPECT_TRUE(S->Einstellungen.SoundAn);
}

// The dialog edits a copy of the settings it is shown with: OK hands it back with the dialog's
// values and the rest as given; any other way out hands back none.
TEST_F(Optionendialog_, HandsBackTheEditedSettingsOnlyOnOk) {
    Starten();
    // Step and colour 3 differ from the settings in effect, which shows that the dialog works on
    // what it is given. It has no field for colours, so colour 3 must come back untouched.
    Einstellungen e = Standardeinstellungen;
    e.Fenster = 5;
    e.Farbtabelle[3] = 0x123456;
    // Opens the dialog by Bearbeiten itself, not by the menu command, so nothing is applied to the
    // game. The clicks are the same each time: Cool sets 8, 6 and 9, the minus button takes the
    // step from 5 to 4, and the sound goes off. Null closes with Esc.
    const auto bearbeiten = [&](ui::Window* schliessen) {
        bool fertig = false;
        session.display().set_script([&, schliessen](const ui::Form* modal) {
            if (modal != optionen || fertig) return;
            Klick(optionen->Cool);
            Klick(optionen->fenster_mi);
            Klick(optionen->SoundBox);
            if (schliessen != nullptr)
                Klick(*schliessen);
            else
                session.display().key(ui::keys::Escape);
            fertig = true;
        });
        const std::optional<Einstellungen> neu = optionen->Bearbeiten(e);
        session.display().set_script({});
        return neu;
    };
    Einstellungen erwartet = e;
    erwartet.Reihen = 8;
    erwartet.Spalten = 6;
    erwartet.Farben = 9;
    erwartet.Fenster = 4;
    erwartet.SoundAn = false;
    EXPECT_EQ(bearbeiten(&optionen->OKBtn), erwartet);
    EXPECT_EQ(bearbeiten(&optionen->CancelBtn), std::nullopt);
    EXPECT_EQ(bearbeiten(nullptr), std::nullopt);
    // Even the call that ended with OK leaves the game's own settings alone; applying them is the
    // caller's work.
    EXPECT_EQ(S->Einstellungen, Standardeinstellungen);
}

TEST_F(Optionendialog_, AbbruchChangesNothingButRepaints) {
    Starten();
    int gemalt = 0;
    // The original handler is kept and called from the counting one, so the board is still drawn.
    // Counting begins after the start, whose paints would otherwise satisfy the check.
    auto malen = w->Brett_PB.on_paint;
    w->Brett_PB.on_paint = [&](ui::Window& s) {
        ++gemalt;
        malen(s);
    };
    // Taken before the dialog: a new game would replace the code, and a new layout would change
    // the window's bounds.
    const auto code = S->Geheimcode;
    const ui::Rect platz = w->bounds();
    Dialog(
        [&] {
            Klick(optionen->Maxidrall);
            Klick(optionen->fenster_mi);
            Klick(optionen->SoundBox);
        },
        &optionen->CancelBtn);
    EXPECT_GT(gemalt, 0);
    EXPECT_EQ(S->Einstellungen.Reihen, 10);
    EXPECT_EQ(S->Einstellungen.Spalten, 4);
    EXPECT_EQ(S->Einstellungen.Farben, 6);
    EXPECT_EQ(S->Einstellungen.Fenster, 4);
    EXPECT_TRUE(S->Einstellungen.SoundAn);
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->Geheimcode, code);
    EXPECT_EQ(w->bounds(), platz);
}

TEST_F(Optionendialog_, OkWithOnlyTheStepChangedKeepsTheRunningGame) {
    Starten();
    // A peg in the first row played; a new game would clear it.
    S->Tipps[10][1] = 3;
    const auto code = S->Geheimcode;
    // An unchanged random value shows that no new code was drawn.
    const std::uint32_t zufall = S->Zufallswert;
    Dialog([&] { Klick(optionen->fenster_mi); }, &optionen->OKBtn);
    EXPECT_EQ(S->Einstellungen.Fenster, 3);
    // The client area is 11 units per position plus 54, times the step: (11 * 4 + 54) * 3 = 294.
    EXPECT_EQ(w->client_width(), (11 * 4 + 54) * 3);
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->Geheimcode, code);
    EXPECT_EQ(S->Zufallswert, zufall);
    EXPECT_EQ(S->Tipps[10][1], 3);
}

TEST_F(Optionendialog_, OkAfterOneMoreColourEndsTheGameAndStartsANewOne) {
    Starten();
    // Filled from inside the paint handler, because the state between the two games is over by the
    // time Dialog returns.
    std::vector<bool> code_gemalt_im_spiel; // SpielLaeuft at each paint of the code area
    auto malen = w->Loesung_PB.on_paint;
    w->Loesung_PB.on_paint = [&](ui::Window& s) {
        code_gemalt_im_spiel.push_back(S->SpielLaeuft);
        malen(s);
    };
    // Traces of a game under way: a peg in row 10 and play moved on to row 9. Rows are played
    // downwards, so a new game is back at row 10 with the peg gone.
    S->Tipps[10][2] = 5;
    S->AktReihe = 9;
    Dialog([&] { Klick(optionen->farben_pl); }, &optionen->OKBtn);
    EXPECT_EQ(S->Einstellungen.Farben, 7);
    // The board was laid out with the old game ended, its code shown, before the new one.
    ASSERT_FALSE(code_gemalt_im_spiel.empty());
    EXPECT_FALSE(code_gemalt_im_spiel.front());
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 10);
    EXPECT_EQ(S->Tipps[10][2], 0);
}

TEST_F(Optionendialog_, OkWithTheSettingsInEffectStartsNoNewGame) {
    Starten();
    const std::uint32_t zufall = S->Zufallswert;
    // Klassisch sets 10, 4 and 6, the values already in effect, so a button was used but the
    // settings handed back are equal to the old ones.
    Dialog([&] { Klick(optionen->Klassisch); }, &optionen->OKBtn);
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->Zufallswert, zufall);
}

// Maxidrall applied where the screen is small: the step is lowered to what fits, never to 0.
struct KleinerSchirm {
    ui::Size bildschirm;
    // What MaxFenster gives once Maxidrall is applied, and the step expected in effect. They
    // differ where not even step 1 fits.
    int max_fenster, schritt;
};

// Serves both the failure messages and the test names; "x" joins the numbers because GoogleTest
// takes only letters, digits and underscores in a name.
std::string Name(const KleinerSchirm& f) {
    return std::to_string(f.bildschirm.width) + "x" + std::to_string(f.bildschirm.height);
}

// GoogleTest finds this by the argument's type, so it must stay in the namespace of KleinerSchirm.
void PrintTo(const KleinerSchirm& f, std::ostream* os) {
    *os << Name(f);
}

class KleinerSchirm_ : public Optionendialog_, public ::testing::WithParamInterface<KleinerSchirm> {
  protected:
    // The dialog base is constructed before the parameter interface; GetParam can be used here
    // because it is static.
    KleinerSchirm_() : Optionendialog_(GetParam().bildschirm) {}
};

TEST_P(KleinerSchirm_, MaxidrallLowersTheStep) {
    const KleinerSchirm& f = GetParam();
    Starten();
    Dialog(
        [&] {
            Klick(optionen->Maxidrall);
            // Raises the step as well, so OK asks for more than the screen can take.
            Klick(optionen->fenster_pl);
        },
        &optionen->OKBtn);
    EXPECT_EQ(S->Einstellungen.Reihen, 16);
    EXPECT_EQ(S->Einstellungen.Spalten, 12);
    EXPECT_EQ(S->Einstellungen.Farben, 12);
    // At 160 pixels 12 positions do not fit even at step 1, which needs 11 * 12 + 54 = 186.
    // MaxFenster then gives 0 and the step stays at 1.
    EXPECT_EQ(MaxFenster(*S), f.max_fenster);
    EXPECT_EQ(S->Einstellungen.Fenster, f.schritt);
    std::string gezeigt;
    // Opened again, the dialog must show the lowered step, not the one that was asked for.
    Dialog([&] { gezeigt = optionen->fenster_anz.text(); }, &optionen->CancelBtn);
    EXPECT_EQ(gezeigt, ZahlAlsText(static_cast<std::uint8_t>(f.schritt)));
}

INSTANTIATE_TEST_SUITE_P(Schirme, KleinerSchirm_,
                         ::testing::Values(KleinerSchirm{{640, 480}, 2, 2},
                                           KleinerSchirm{{160, 200}, 0, 1}),
                         [](const ::testing::TestParamInfo<KleinerSchirm>& fall) {
                             return Name(fall.param);
                         });

TEST_F(Optionendialog_, SoundSwitchedOnLoadsTheBankOnce) {
    Starten();
    // As after a start with sound off.
    w->Sounds.SoundsFreigeben();
    // OK loads the bank only while this is false, so it is reset along with the data.
    w->Sounds.SoundsGeladen = false;
    S->Einstellungen.SoundAn = false;
    Dialog([&] { Klick(optionen->SoundBox); }, &optionen->OKBtn);
    EXPECT_TRUE(S->Einstellungen.SoundAn);
    EXPECT_TRUE(w->Sounds.SoundsGeladen);
    EXPECT_EQ(fehlerbox, "");
    // Loaded already: the files are not wanted again.
    daten.SoundsLoeschen();
    // Sound is on and stays on; a second attempt to load would miss the deleted files and fill
    // fehlerbox.
    Dialog([] {}, &optionen->OKBtn);
    EXPECT_EQ(fehlerbox, "");
    EXPECT_FALSE(w->Sounds.SoundDaten[1].empty());
}

TEST_F(Optionendialog_, AFailingBankShowsTheErrorBoxAndTheRestIsApplied) {
    // Deleted before the start, whose own message the script in Starten acknowledges.
    daten.SoundsLoeschen();
    Starten();
    // Switched off so that the click below turns it on and OK tries to load.
    S->Einstellungen.SoundAn = false;
    Dialog(
        [&] {
            Klick(optionen->SoundBox);
            Klick(optionen->Cool);
        },
        &optionen->OKBtn);
    EXPECT_NE(fehlerbox.find("Denko Maxidrall"), std::string::npos) << fehlerbox;
    EXPECT_NE(fehlerbox.find("Datei nicht gefunden"), std::string::npos) << fehlerbox;
    // The failed load does not take the choice back: sound stays on in the settings while the bank
    // counts as not loaded.
    EXPECT_TRUE(S->Einstellungen.SoundAn);
    EXPECT_FALSE(w->Sounds.SoundsGeladen);
    EXPECT_EQ(S->Einstellungen.Reihen, 8);
    EXPECT_EQ(S->Einstellungen.Spalten, 6);
    EXPECT_EQ(S->Einstellungen.Farben, 9);
    EXPECT_TRUE(S->SpielLaeuft);
    // The new layout was carried out too: (11 * 6 + 54) * 4 = 480, with the step still 4.
    EXPECT_EQ(w->client_width(), (11 * 6 + 54) * 4);
}

} // namespace
} // namespace dnk
