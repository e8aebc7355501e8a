/*
 * Checks how the settings in memory become the byte record of the settings file and back. Starting
 * from the built-in settings in S, the tests build a record with SatzAusEinstellungen, then
 * inspect it directly or pass it through SatzKodieren and SatzDekodieren. That function corrects a
 * small step and duplicate colours in the record alone, so the two tests of these cases also check
 * that S kept its values.
 */
#include "game/settings/einstellungssatz.h"
#include "tests/game/modell_fixture.h"

#include <gtest/gtest.h>

namespace dnk {
namespace {

using Einstellungssatz = test::ModellTest;

TEST_F(Einstellungssatz, DefaultsAt640x480ByteForByte) {
    const EinstellungsBytes b = SatzKodieren(SatzAusEinstellungen(S, 640, 480));
    const std::uint8_t kopf[] = {0x05, 0x44, 0x43, 0x46, 0x47, 0x07, 6, 10, 4, 4};
    for (std::size_t i = 0; i < sizeof kopf; ++i) EXPECT_EQ(b[i], kopf[i]) << "byte " << i;
    // Colour 1 red 0x0000FF, colour 2 blue 0xFF0000, low byte first.
    EXPECT_EQ((std::vector<int>{b[10], b[11], b[12], b[13]}), (std::vector<int>{0xFF, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{b[14], b[15], b[16], b[17]}), (std::vector<int>{0, 0, 0xFF, 0}));
    // The colours take 12 * 4 bytes from byte 10, so the sound switch is at 10 + 48 = 58. Width
    // and height follow, low byte first: 640 is 0x0280, 480 is 0x01E0.
    EXPECT_EQ(b[58], 1);
    EXPECT_EQ((std::vector<int>{b[59], b[60], b[61], b[62]}),
              (std::vector<int>{0x80, 0x02, 0xE0, 0x01}));
}

TEST_F(Einstellungssatz, RoundTripKeepsEveryField) {
    S.Farben = 9;
    S.Reihen = 8;
    S.Spalten = 6;
    S.Fenster = 7;
    S.SoundAn = false;
    S.Farbtabelle[12] = 0x00123456;
    // The negative width shows that its two bytes are read back with their sign; unsigned, -2
    // would return as 65534.
    const EinstellungsSatz satz = SatzDekodieren(SatzKodieren(SatzAusEinstellungen(S, -2, 768)));
    EXPECT_EQ(satz.Kennung, EinstellungsKennung);
    EXPECT_EQ(satz.Farben, 9);
    EXPECT_EQ(satz.Reihen, 8);
    EXPECT_EQ(satz.Spalten, 6);
    EXPECT_EQ(satz.Fenster, 7);
    EXPECT_EQ(satz.SoundAn, 0);
    EXPECT_EQ(satz.Farbtabelle[11], 0x00123456);
    EXPECT_EQ(satz.BildschirmBreite, -2);
    EXPECT_EQ(satz.BildschirmHoehe, 768);
}

TEST_F(Einstellungssatz, SmallStepIsWrittenAsThree) {
    for (int schritt : {1, 2, 3}) {
        S.Fenster = static_cast<std::uint8_t>(schritt);
        EXPECT_EQ(SatzAusEinstellungen(S, 640, 480).Fenster, 3) << schritt;
    }
    EXPECT_EQ(S.Fenster, 3); // the step in effect is not changed
}

TEST_F(Einstellungssatz, DuplicateColoursAnywhereWriteTheDefaultPalette) {
    S.Farben = 4;
    S.Farbtabelle[11] = S.Farbtabelle[12]; // above the colours in play
    EXPECT_FALSE(FarbenVerschieden(S));
    const EinstellungsSatz satz = SatzAusEinstellungen(S, 640, 480);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(satz.Farbtabelle[i], Standardfarben[i]) << i;
    EXPECT_EQ(S.Farbtabelle[11], S.Farbtabelle[12]); // memory keeps the duplicates
}

} // namespace
} // namespace dnk
