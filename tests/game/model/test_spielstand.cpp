/*
 * Checks the built-in settings, what starting a game resets and what it leaves alone, and the
 * state before a first game. The tests of a start fill the game value with recognisable leftovers,
 * call SpielBeginnen and then compare the cells with what should have been cleared or kept.
 */
#include "game/model/geheimcode.h"
#include "tests/game/modell_fixture.h"

namespace dnk {
namespace {

using Spielstand_ = test::ModellTest;

TEST_F(Spielstand_, DefaultsAreTheBuiltInSettings) {
    // Changed first, so that the assignment has something to restore.
    S.Einstellungen.Farben = 1;
    S.Einstellungen.Farbtabelle[3] = 0x123456;
    S.Einstellungen = Standardeinstellungen;
    EXPECT_EQ(S.Einstellungen.Farben, 6);
    EXPECT_EQ(S.Einstellungen.Reihen, 10);
    EXPECT_EQ(S.Einstellungen.Spalten, 4);
    EXPECT_EQ(S.Einstellungen.Fenster, 4);
    EXPECT_TRUE(S.Einstellungen.SoundAn);
    const Farbwert erwartet[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00,
                                 0x000080, 0x0080FF, 0x8080FF, 0x800080, 0xFFFFFF, 0x008080};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(S.Einstellungen.Farbtabelle[i], erwartet[i - 1]) << i;
}

TEST_F(Spielstand_, NewGameClearsOnlyTheCornerInUse) {
    // Fills the whole store of 30 x 12 with values a cleared cell would not hold, so a write
    // beyond ten rows and four columns shows up.
    for (int r = 1; r <= 30; ++r) {
        S.Tipps[r].fuellen(5);
        S.Wertung[r].fuellen(2);
    }
    S.Einstellungen.Reihen = 10;
    S.Einstellungen.Spalten = 4;
    S.Zufallswert = 7;
    SpielBeginnen(S);

    EXPECT_TRUE(S.SpielLaeuft);
    EXPECT_EQ(S.AktReihe, 10);
    EXPECT_EQ(S.Punkte, 756);
    for (int r = 1; r <= 30; ++r) {
        for (int p = 1; p <= 12; ++p) {
            const bool benutzt = r <= 10 && p <= 4;
            EXPECT_EQ(S.Tipps[r][p], benutzt ? 0 : 5) << r << "," << p;
            EXPECT_EQ(S.Wertung[r][p], benutzt ? 0 : 2) << r << "," << p;
        }
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(S.Geheimcode[i], 1);
        EXPECT_LE(S.Geheimcode[i], 6);
    }
}

TEST_F(Spielstand_, LargestGameUsesEveryCellAndTouchesNoCarriedPeg) {
    S.Einstellungen.Reihen = 30;
    S.Einstellungen.Spalten = 12;
    S.Einstellungen.Farben = 12;
    // Starting a game leaves the carried peg, so a caller that wants none has to clear Getragen
    // itself.
    S.Getragen = {true, 3, true, 2};
    for (int r = 1; r <= 30; ++r) S.Tipps[r].fuellen(1);
    SpielBeginnen(S);
    for (int r = 1; r <= 30; ++r)
        for (int p = 1; p <= 12; ++p) EXPECT_EQ(S.Tipps[r][p], 0);
    EXPECT_EQ(S.AktReihe, 30);
    EXPECT_TRUE(S.Getragen.FarbeAmZeiger);
    EXPECT_EQ(S.Getragen.AktFarbe, 3);
    EXPECT_TRUE(S.Getragen.VomBrett);
    EXPECT_EQ(S.Getragen.VonSpalte, 2);
}

TEST_F(Spielstand_, NoCodeBeforeTheFirstGame) {
    // Without a SpielBeginnen the places hold 0, which is no colour, as colours count from 1.
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(S.Geheimcode[i], 0);
    EXPECT_FALSE(S.SpielLaeuft);
}

} // namespace
} // namespace dnk
