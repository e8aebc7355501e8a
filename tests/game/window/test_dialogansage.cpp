// What a screen reader hears as each dialog of the game opens, in German and in English: its
// caption, then what it shows.

#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "platform/base/text_table.h"
#include "tests/game/programm_fixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace dnk::test {
namespace {

using platform::Language;

// Runs once per language, with the whole program started anew each time, and reads what the
// headless display recorded as announced.
class Dialogansage : public ProgrammTest, public ::testing::WithParamInterface<Language> {
  protected:
    // The texts are taken as the forms are made.
    void SetUp() override {
        platform::set_language(GetParam());
        Starten();
        // The dialogs are modal, so the call that opens one returns only when it is closed. This
        // answer types Escape into whichever form is up.
        antworten([this](const ui::Form&) { session.display().key(ui::keys::Escape); });
    }
    // The language outlives the test, so the English run has to put German back for the tests that
    // follow in the same process. TearDown does so even after a failed check.
    void TearDown() override {
        ProgrammTest::TearDown();
        platform::set_language(Language::German);
    }
    bool deutsch() const { return GetParam() == Language::German; }
    // What was said as the dialog opened.
    std::string gesagtBeim(const std::function<void()>& oeffnen) {
        // The record grows over the whole test, so its old size is the index of the first new
        // entry: after 3 announcements the dialog's own is entry 3. Later ones, such as those made
        // while closing, are passed over.
        const std::size_t vorher = session.display().announced().size();
        oeffnen();
        const auto& gesagt = session.display().announced();
        // If nothing was said, the empty string makes the comparison fail instead of reading past
        // the end of the record.
        return gesagt.size() > vorher ? gesagt[vorher] : "";
    }
};

TEST_P(Dialogansage, EachDialogSaysItsCaptionAndItsText) {
    struct Fall {
        std::function<void()> oeffnen;
        const char* deutsch;
        const char* englisch;
    };
    // The numbers in the expected texts come from the state at this point: the options show 10
    // attempts, 4 positions and 6 colours, while the name and the score of 756 are the arguments
    // given to NamenAbfragen. A changed default setting therefore changes the first case.
    const Fall faelle[] = {
        {[&] { w->Optionen_KIick(); },
         "Optionen: Lösungsversuche, 10, Positionen, 4, Farben, 6, Fenstergröße, 4, Sound",
         "Options: Attempts, 10, Positions, 4, Colours, 6, Window size, 4, Sound"},
        {[&] { SpeicherfehlerMelden(programm->FehlerWin, ArtEinstellungen); },
         "Fehler: Die Einstellungen können nicht gespeichert werden. Das kann z.B. daran liegen, "
         "daß Sie das Spiel von einer CD-ROM gestartet haben. Abhilfe schafft eine Installation "
         "auf der Festplatte. Diese Fehlermeldung nicht mehr anzeigen.",
         "Error: The settings cannot be saved. This can happen, for example, when the game was "
         "started from a CD-ROM. Installing it on the hard disk puts this right. Do not show this "
         "message again."},
        {[&] { NamenAbfragen(programm->HS_Ein_Win, "Hans", 756); },
         "Glückwunsch! Punkte: 756, Sie haben einen Highscore erreicht. Geben Sie Ihren Namen "
         "ein: Hans",
         "Congratulations! Score: 756, You have reached a high score. Please enter your name: "
         "Hans"},
        {[&] { w->Info2Click(); },
         "Infos: Denko Maxidrall, Version 1 / 1996, Ausgetüftelt in der Denko-Werkstatt, für alle "
         "Knobelfreunde. Weitergeben erlaubt, Knacken ausdrücklich!",
         "About: Denko Maxidrall, Version 1 / 1996, Worked out in the Denko workshop, for all "
         "puzzle lovers. Sharing allowed, cracking encouraged!"},
    };
    // Each dialog is closed again before the next opens, and a wrong text does not stop the
    // remaining cases.
    for (const Fall& f : faelle)
        EXPECT_EQ(gesagtBeim(f.oeffnen), deutsch() ? f.deutsch : f.englisch);

    // Only the beginning is compared here, not the entries. rfind with position 0 can match
    // nowhere but at the start, so 0 means that the text begins with this caption and heading.
    const std::string liste = gesagtBeim([&] { w->Hiscores1Click(); });
    EXPECT_EQ(
        liste.rfind(deutsch() ? "Highscore: Die Genies, 1. " : "High Scores: The Geniuses, 1. ", 0),
        0u)
        << liste;
    // The twelfth place must be spoken as well, so an announcement cut off after the first few
    // entries fails.
    EXPECT_NE(liste.find(", 12. "), std::string::npos) << liste;
    const std::string farben = gesagtBeim([&] { w->Farbdialog.execute(); });
    EXPECT_EQ(farben.rfind(deutsch() ? "Farbe: Grundfarben:" : "Colour: Basic colours:", 0), 0u)
        << farben;
}

// The last argument names the two runs, so a failure shows Deutsch or English at the end of the
// test's name instead of a bare index.
INSTANTIATE_TEST_SUITE_P(BeideSprachen, Dialogansage,
                         ::testing::Values(Language::German, Language::English),
                         [](const auto& sprache) {
                             return sprache.param == Language::German ? "Deutsch" : "English";
                         });

} // namespace
} // namespace dnk::test
