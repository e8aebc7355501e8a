#include "game/model/geheimcode.h"
#include "tests/game/modell_fixture.h"

namespace dnk {
namespace {

using Spielstand = test::ModellTest;

TEST_F(Spielstand, DefaultsAreTheBuiltInSettings) {
    Farben = 1;
    Farbtabelle[3] = 0x123456;
    Standardeinstellungen();
    EXPECT_EQ(Farben, 6);
    EXPECT_EQ(Reihen, 10);
    EXPECT_EQ(Spalten, 4);
    EXPECT_EQ(Fenster, 4);
    EXPECT_TRUE(SoundAn);
    const Farbwert erwartet[] = {0x0000FF, 0xFF0000, 0x00FF00, 0x00FFFF, 0xFF00FF, 0xFFFF00,
                                 0x000080, 0x0080FF, 0x8080FF, 0x800080, 0xFFFFFF, 0x008080};
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Farbtabelle[i], erwartet[i - 1]) << i;
}

TEST_F(Spielstand, NewGameClearsOnlyTheCornerInUse) {
    for (int r = 1; r <= 30; ++r) {
        Tipps[r].fuellen(5);
        Wertung[r].fuellen(2);
    }
    Reihen = 10;
    Spalten = 4;
    Zufallswert = 7;
    SpielBeginnen();

    EXPECT_TRUE(SpielLaeuft);
    EXPECT_EQ(AktReihe, 10);
    EXPECT_EQ(Punkte, 756);
    for (int r = 1; r <= 30; ++r) {
        for (int p = 1; p <= 12; ++p) {
            const bool benutzt = r <= 10 && p <= 4;
            EXPECT_EQ(Tipps[r][p], benutzt ? 0 : 5) << r << "," << p;
            EXPECT_EQ(Wertung[r][p], benutzt ? 0 : 2) << r << "," << p;
        }
    }
    for (int i = 1; i <= 4; ++i) {
        EXPECT_GE(Geheimcode[i], 1);
        EXPECT_LE(Geheimcode[i], 6);
    }
}

TEST_F(Spielstand, LargestGameUsesEveryCellAndTouchesNoCarriedPeg) {
    Reihen = 30;
    Spalten = 12;
    Farben = 12;
    FarbeAmZeiger = true;
    AktFarbe = 3;
    VomBrett = true;
    VonSpalte = 2;
    for (int r = 1; r <= 30; ++r) Tipps[r].fuellen(1);
    SpielBeginnen();
    for (int r = 1; r <= 30; ++r)
        for (int p = 1; p <= 12; ++p) EXPECT_EQ(Tipps[r][p], 0);
    EXPECT_EQ(AktReihe, 30);
    EXPECT_TRUE(FarbeAmZeiger);
    EXPECT_EQ(AktFarbe, 3);
    EXPECT_TRUE(VomBrett);
    EXPECT_EQ(VonSpalte, 2);
    FarbeAmZeiger = false;
    VomBrett = false;
}

TEST_F(Spielstand, NoCodeBeforeTheFirstGame) {
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(Geheimcode[i], 0);
    EXPECT_FALSE(SpielLaeuft);
}

} // namespace
} // namespace dnk
