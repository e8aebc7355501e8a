/*
 * Checks the settings record of DENKOMAX.CFG in memory, with no file involved.
 * SatzAusEinstellungen builds the record from settings and a screen size and makes the
 * corrections, SatzKodieren turns it into bytes and SatzDekodieren reads them back. The
 * corrections go into the record alone, so the tests look at the settings they started from as
 * well.
 */
#include "game/settings/einstellungssatz.h"
#include "tests/game/modell_fixture.h"

#include <gtest/gtest.h>

namespace dnk {
namespace {

using Einstellungssatz = test::ModellTest;

TEST_F(Einstellungssatz, DefaultsAt640x480ByteForByte) {
    const EinstellungsBytes b = SatzKodieren(SatzAusEinstellungen(S.Einstellungen, 640, 480));
    // Bytes 6 to 9 are colours, rows, positions and step.
    const std::uint8_t kopf[] = {0x05, 0x44, 0x43, 0x46, 0x47, 0x07, 6, 10, 4, 4};
    for (std::size_t i = 0; i < sizeof kopf; ++i) EXPECT_EQ(b[i], kopf[i]) << "byte " << i;
    // Colour 1 red 0x0000FF, colour 2 blue 0xFF0000, low byte first.
    EXPECT_EQ((std::vector<int>{b[10], b[11], b[12], b[13]}), (std::vector<int>{0xFF, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{b[14], b[15], b[16], b[17]}), (std::vector<int>{0, 0, 0xFF, 0}));
    // The twelve colours take four bytes each from byte 10, so the sound flag follows at 10 + 12 *
    // 4 = 58.
    EXPECT_EQ(b[58], 1);
    // Two bytes each, low byte first: 640 is 0x0280 and 480 is 0x01E0.
    EXPECT_EQ((std::vector<int>{b[59], b[60], b[61], b[62]}),
              (std::vector<int>{0x80, 0x02, 0xE0, 0x01}));
}

TEST_F(Einstellungssatz, RoundTripKeepsEveryField) {
    Einstellungen& e = S.Einstellungen;
    e.Farben = 9;
    e.Reihen = 8;
    e.Spalten = 6;
    e.Fenster = 7;
    e.SoundAn = false;
    // Slot 12 lies above the nine colours in play and must survive all the same.
    e.Farbtabelle[12] = 0x00123456;
    // The width -2 is written as 0xFE 0xFF and comes back negative only if the two bytes are read
    // as a signed number.
    const EinstellungsSatz satz = SatzDekodieren(SatzKodieren(SatzAusEinstellungen(e, -2, 768)));
    EXPECT_EQ(satz.Kennung, EinstellungsKennung);
    EXPECT_EQ(satz.Werte.Farben, 9);
    EXPECT_EQ(satz.Werte.Reihen, 8);
    EXPECT_EQ(satz.Werte.Spalten, 6);
    EXPECT_EQ(satz.Werte.Fenster, 7);
    EXPECT_FALSE(satz.Werte.SoundAn);
    EXPECT_EQ(satz.Werte.Farbtabelle[12], 0x00123456);
    EXPECT_EQ(satz.Werte, e);
    EXPECT_EQ(satz.BildschirmBreite, -2);
    EXPECT_EQ(satz.BildschirmHoehe, 768);
}

TEST_F(Einstellungssatz, SmallStepIsWrittenAsThree) {
    for (int schritt : {1, 2, 3}) {
        S.Einstellungen.Fenster = static_cast<std::uint8_t>(schritt);
        EXPECT_EQ(SatzAusEinstellungen(S.Einstellungen, 640, 480).Werte.Fenster, 3) << schritt;
    }
    EXPECT_EQ(S.Einstellungen.Fenster, 3); // the step in effect is not changed
}

TEST_F(Einstellungssatz, DuplicateColoursAnywhereWriteTheDefaultPalette) {
    Einstellungen& e = S.Einstellungen;
    e.Farben = 4;
    e.Farbtabelle[11] = e.Farbtabelle[12]; // above the colours in play
    EXPECT_FALSE(FarbenVerschieden(e));
    const EinstellungsSatz satz = SatzAusEinstellungen(e, 640, 480);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(satz.Werte.Farbtabelle[i], Standardfarben[i - 1]) << i;
    EXPECT_EQ(e.Farbtabelle[11], e.Farbtabelle[12]); // memory keeps the duplicates
}

} // namespace
} // namespace dnk
