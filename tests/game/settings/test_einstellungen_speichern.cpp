// Saving DENKOMAX.CFG from the menu: the record byte for byte, what saving corrects, and the
// notice of a failed save.

#include "game/dialogs/Dnkfehlr.h"
#include "game/settings/einstellungsdatei.h"
#include "game/settings/einstellungssatz.h"
#include "platform/sys/directory.h"
#include "tests/game/programm_fixture.h"

namespace dnk::test {
namespace {

class EinstellungenSpeichern_ : public ProgrammTest {
  protected:
    void SetUp() override {
        Starten();
        S->Einstellungen.Farben = 9;
        S->Einstellungen.Reihen = 8;
        S->Einstellungen.Spalten = 6;
        S->Einstellungen.Fenster = 5;
        S->Einstellungen.SoundAn = false;
        for (int i = 1; i <= AnzahlFarben; ++i) S->Einstellungen.Farbtabelle[i] = 0x010203 * i;
    }
};

TEST_F(EinstellungenSpeichern_, TheRecordAt1024x768IsByteExact) {
    w->Einstellungenspeichern1Click();
    Bytes erwartet = {0x05, 'D', 'C', 'F', 'G', 0x07, 9, 8, 6, 5};
    for (int i = 1; i <= AnzahlFarben; ++i) {
        const auto c = static_cast<std::uint32_t>(0x010203 * i);
        for (int b = 0; b < 4; ++b) erwartet.push_back(static_cast<std::uint8_t>(c >> (8 * b)));
    }
    for (std::uint8_t b : {0x00, 0x00, 0x04, 0x00, 0x03}) erwartet.push_back(b);
    EXPECT_EQ(daten.lesen("DENKOMAX.CFG"), erwartet);
    EXPECT_EQ(daten.weitere(), std::vector<std::string>{"DENKOMAX.CFG"});
    EXPECT_TRUE(geoeffnet.empty());
}

TEST_F(EinstellungenSpeichern_, AStepBelow3AndDuplicateColoursAreSavedCorrected) {
    S->Einstellungen.Fenster = 2;
    S->Einstellungen.Farbtabelle[12] =
        S->Einstellungen.Farbtabelle[11]; // above the nine colours in play
    const auto palette = S->Einstellungen.Farbtabelle;
    EinstellungenSpeichern(S->Einstellungen, programm->FehlerWin);
    const Bytes b = daten.lesen("DENKOMAX.CFG");
    ASSERT_EQ(b.size(), EinstellungsSatzGroesse);
    EinstellungsBytes satz;
    std::copy(b.begin(), b.end(), satz.begin());
    const EinstellungsSatz s = SatzDekodieren(satz);
    EXPECT_EQ(s.Werte.Fenster, 3);
    for (int i = 1; i <= AnzahlFarben; ++i)
        EXPECT_EQ(s.Werte.Farbtabelle[i], Standardfarben[i - 1]) << i;
    // The settings in effect stay as they were.
    EXPECT_EQ(S->Einstellungen.Fenster, 2);
    EXPECT_EQ(S->Einstellungen.Farbtabelle, palette);
}

TEST_F(EinstellungenSpeichern_, ReplacesTheShippedFileWhateverTheCaseOfItsName) {
    daten.schreiben("denkomax.cfg", Bytes(63, 0));
    EinstellungenSpeichern(S->Einstellungen, programm->FehlerWin);
    EXPECT_EQ(daten.weitere(), std::vector<std::string>{"denkomax.cfg"});
    EXPECT_EQ(daten.lesen("denkomax.cfg").at(6), 9);
}

// A failing save shows the notice of kind 2 until the player ticks its box; the old file and
// the error mode stay as they were, and the notice of the high-score list is not silenced.
TEST_F(EinstellungenSpeichern_, AFailingSaveIsReportedUntilSilenced) {
    const Bytes alt(63, 7);
    daten.schreiben("DENKOMAX.CFG", alt);
    daten.schreibgeschuetzt("DENKOMAX.CFG");
    std::vector<std::string> meldungen;
    bool ankreuzen = false;
    antworten([&](const ui::Form&) {
        meldungen.push_back(programm->FehlerWin.Fehler.caption());
        if (ankreuzen)
            session.display().click(programm->FehlerWin.CheckBox.client_to_screen({6, 8}));
        session.display().key(ui::keys::Return);
    });
    const unsigned modus = platform::sys::set_error_mode(0);
    w->Einstellungenspeichern1Click();
    ankreuzen = true;
    w->Einstellungenspeichern1Click();
    w->Einstellungenspeichern1Click();
    EXPECT_EQ(platform::sys::set_error_mode(modus), 0u);
    EXPECT_EQ(meldungen,
              (std::vector<std::string>(2, "Die Einstellungen können nicht gespeichert werden.")));
    EXPECT_EQ(daten.lesen("DENKOMAX.CFG"), alt);
    EXPECT_EQ(daten.weitere(), std::vector<std::string>{"DENKOMAX.CFG"});
    EXPECT_EQ(S->Einstellungen.Fenster, 5);
    EXPECT_TRUE(programm->FehlerWin.MeldungZeigen[1]);
}

} // namespace
} // namespace dnk::test
