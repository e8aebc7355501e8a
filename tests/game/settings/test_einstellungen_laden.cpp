// DENKOMAX.CFG read at start: the files that are taken and those that leave the built-in
// settings.

#include "game/model/einstellungen.h"
#include "game/settings/einstellungsdatei.h"
#include "game/settings/einstellungssatz.h"
#include "tests/game/programm_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace dnk::test {
namespace {

// On the screen of the program's session, whose size a file must have been saved at.
using EinstellungenLaden_ = ProgrammTest;

void EinstellungenAblegen(const Datenordner& daten, const EinstellungsSatz& satz) {
    const EinstellungsBytes b = SatzKodieren(satz);
    daten.schreiben("DENKOMAX.CFG", Bytes(b.begin(), b.end()));
}

// Files that must not be taken: each leaves the built-in settings.
TEST_F(EinstellungenLaden_, SettingsFilesThatAreNotTaken) {
    struct Fall {
        const char* was;
        std::function<void(EinstellungsSatz&)> aendern;
    };
    const Fall faelle[] = {
        {"another screen size", [](EinstellungsSatz& s) { s.BildschirmBreite = 800; }},
        {"length byte 4", [](EinstellungsSatz& s) { s.Kennung[0] = 4; }},
        {"rows out of range", [](EinstellungsSatz& s) { s.Werte.Reihen = 31; }},
        {"no positions", [](EinstellungsSatz& s) { s.Werte.Spalten = 0; }},
        {"colour outside the colour type",
         [](EinstellungsSatz& s) { s.Werte.Farbtabelle[4] = -22; }},
    };
    for (const Fall& f : faelle) {
        Datenordner ordner(false);
        Einstellungen e = Standardeinstellungen;
        e.Reihen = 8;
        EinstellungsSatz satz = SatzAusEinstellungen(e, 1024, 768);
        f.aendern(satz);
        EinstellungenAblegen(ordner, satz);
        EXPECT_EQ(EinstellungenLaden().Reihen, 10) << f.was;
    }
    // A step too large for the screen is lowered to the largest that fits.
    Datenordner ordner(false);
    Einstellungen e = Standardeinstellungen;
    e.Fenster = 40;
    EinstellungenAblegen(ordner, SatzAusEinstellungen(e, 1024, 768));
    EXPECT_EQ(EinstellungenLaden().Fenster, 6);
}

} // namespace
} // namespace dnk::test
