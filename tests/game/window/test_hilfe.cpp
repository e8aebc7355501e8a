// F1 on a headless screen: the help file beside the game opens at the contents from the main
// window and at each dialog's own topic from the dialog, the help window in front of it.

#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/dialogs/hilfethemen.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "platform/help/help_window.h"
#include "tests/game/programm_fixture.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace dnk::test {
namespace {

// Runs the game with its help file in place and checks what F1 brings up. The fixture puts the
// file in the data folder and hands the tests the program's own help window. One test presses F1
// with no dialog open; the other opens seven dialogs in turn, driven by a callback that sends the
// keys while each opening call is still running.
class Hilfe_ : public LaufendesProgramm {
  protected:
    void SetUp() override {
        // Copied before the base class's SetUp, so the file is already there for everything that
        // call does.
        std::filesystem::copy_file(std::filesystem::path(DNK_TEST_GAME_DIR) / "dnk.hlp",
                                   daten.pfad() / "dnk.hlp");
        LaufendesProgramm::SetUp();
    }
    // Can be null, so both tests assert on it before looking inside.
    const platform::help::HelpWindow* fenster() const { return programm->Hilfe.window(); }
};

TEST_F(Hilfe_, F1InTheMainWindowOpensTheContents) {
    session.display().key(ui::keys::F1);
    run();
    ASSERT_NE(fenster(), nullptr);
    EXPECT_TRUE(fenster()->visible());
    EXPECT_EQ(fenster()->topic()->context, Hilfethema::Inhalt);
    EXPECT_EQ(session.screen().active_form(), fenster());
}

// From each dialog its topic, the help window above the dialog; Escape closes the help, then the
// dialog.
TEST_F(Hilfe_, F1InEachDialogOpensItsTopicInFront) {
    struct Fall {
        const char* dialog;
        std::function<void()> oeffnen;
        long thema;
    };
    const Fall faelle[] = {
        {"options", [&] { w->Optionen_KIick(); }, Hilfethema::Einstellungen},
        {"high scores", [&] { w->Hiscores1Click(); }, Hilfethema::PunkteUndHighscores},
        {"name entry", [&] { NamenAbfragen(programm->HS_Ein_Win, "Name", 7); },
         Hilfethema::PunkteUndHighscores},
        {"colour dialog", [&] { w->Farbdialog.execute(); }, Hilfethema::Stifte},
        {"settings not saved", [&] { SpeicherfehlerMelden(programm->FehlerWin, ArtEinstellungen); },
         Hilfethema::EinstellungenSpeichern},
        {"high scores not saved", [&] { SpeicherfehlerMelden(programm->FehlerWin, ArtHighscores); },
         Hilfethema::PunkteUndHighscores},
        {"info", [&] { w->Info2Click(); }, Hilfethema::Inhalt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.dialog);
        // Fresh for each case because FehlerWin appears twice: with counts carried over, its
        // second case would start at 3 and never press F1.
        std::map<const ui::Form*, int> gewartet;
        bool vorn = false;
        antworten([&](const ui::Form& dialog) {
            // The increment happens even when the test fails, so the first call sends F1 and the
            // second finds 2 below.
            if (gewartet[&dialog]++ == 0) {
                session.display().key(ui::keys::F1);
                return;
            }
            // Sampled here, as the help is hidden again once the opening call returns. The second
            // call's Escape goes to the help, the third call's to the dialog.
            if (gewartet[&dialog] == 2) {
                vorn = session.screen().forms().back() == fenster() &&
                       session.screen().active_form() == fenster();
            }
            session.display().key(ui::keys::Escape);
        });
        f.oeffnen();
        ASSERT_NE(fenster(), nullptr);
        EXPECT_EQ(fenster()->topic()->context, f.thema);
        EXPECT_TRUE(vorn) << "the help window in front of the dialog";
        EXPECT_FALSE(fenster()->visible()) << "Escape closed the help first";
    }
}

} // namespace
} // namespace dnk::test
