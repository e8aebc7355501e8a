// DENKOMAX.CFG read at start: the files that are taken and those that leave the built-in
// settings.

#include "game/model/spielstand.h"
#include "game/settings/einstellungen.h"
#include "game/settings/einstellungssatz.h"
#include "tests/game/programm_fixture.h"

#include <functional>
#include <gtest/gtest.h>

namespace dnk::test {
namespace {

// On the screen of the program's session, whose size a file must have been saved at.
using EinstellungenLaden_ = ProgrammTest;

void Einstellungen(const Datenordner& daten, const EinstellungsSatz& satz) {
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
        {"rows out of range", [](EinstellungsSatz& s) { s.Reihen = 31; }},
        {"no positions", [](EinstellungsSatz& s) { s.Spalten = 0; }},
        {"colour outside the colour type", [](EinstellungsSatz& s) { s.Farbtabelle[3] = -22; }},
    };
    Spielstand e;
    for (const Fall& f : faelle) {
        Datenordner ordner(false);
        Standardeinstellungen(e);
        e.Reihen = 8;
        EinstellungsSatz satz = SatzAusEinstellungen(e, 1024, 768);
        f.aendern(satz);
        Einstellungen(ordner, satz);
        e.Reihen = 0;
        EinstellungenLaden(e);
        EXPECT_EQ(e.Reihen, 10) << f.was;
    }
    // A step too large for the screen is lowered to the largest that fits.
    Datenordner ordner(false);
    Standardeinstellungen(e);
    e.Fenster = 40;
    Einstellungen(ordner, SatzAusEinstellungen(e, 1024, 768));
    EinstellungenLaden(e);
    EXPECT_EQ(e.Fenster, 6);
}

} // namespace
} // namespace dnk::test
