// What the game says aloud after a commit and at the end of a game.

#include "game/model/ansage.h"
#include "tests/game/modell_fixture.h"

#include <array>
#include <string>

namespace dnk {
namespace {

using Reihe = std::array<int, 4>;

class Ansage_ : public test::ModellTest {
  protected:
    // A commit of `tipp` in row `r` against `code`, with the built-in settings unless changed.
    std::string abgeben(Reihe code, int r, Reihe tipp) {
        SpielBeginnen(S);
        for (int p = 1; p <= S.Einstellungen.Spalten; ++p) {
            S.Geheimcode[p] = static_cast<Farbindex>(code[static_cast<std::size_t>(p - 1)]);
            S.Tipps[r][p] = static_cast<Farbindex>(tipp[static_cast<std::size_t>(p - 1)]);
        }
        S.AktReihe = static_cast<std::uint8_t>(r);
        return AbgabeAnsage(S, ReiheAbgeben(S));
    }
};

TEST_F(Ansage_, TheMarksOfEachRowCountedAsPlayed) {
    struct Fall {
        int reihe;
        Reihe tipp;
        const char* ansage;
    } faelle[] = {
        {10, {1, 2, 4, 6}, "Reihe 1: 2 schwarz, 1 weiß."},
        {8, {6, 6, 6, 1}, "Reihe 3: 1 weiß."},
        {5, {1, 6, 6, 6}, "Reihe 6: 1 schwarz."},
        {2, {5, 5, 6, 6}, "Reihe 9: keine Marke."},
        {4, {1, 2, 3, 4}, "Reihe 7: 4 schwarz. Gewonnen mit 504 Punkten."},
        {1,
         {4, 3, 2, 1},
         "Reihe 10: 4 weiß. Verloren. Der Code war: 1 rot, 2 blau, 3 grün, 4 gelb."},
    };
    for (const Fall& f : faelle) EXPECT_EQ(abgeben({1, 2, 3, 4}, f.reihe, f.tipp), f.ansage);
}

TEST_F(Ansage_, PointsInTheirPanelsFormatAndOnePointAlone) {
    S.Einstellungen.Reihen = 8;
    S.Einstellungen.Spalten = 4;
    S.Einstellungen.Farben = 9;
    EXPECT_EQ(abgeben({7, 8, 9, 9}, 8, {7, 8, 9, 9}),
              "Reihe 1: 4 schwarz. Gewonnen mit 1.863 Punkten.");
    S.Einstellungen.Reihen = 30;
    S.Einstellungen.Spalten = 1;
    S.Einstellungen.Farben = 1;
    EXPECT_EQ(abgeben({1}, 30, {1}), "Reihe 1: 1 schwarz. Gewonnen mit 1 Punkt.");
}

// A colour is named by what it shows: a redefined one by its new colour's name if that is one of
// the built-in palette's, by its number alone otherwise.
TEST_F(Ansage_, TheCodeByNumberAndColourName) {
    SpielBeginnen(S);
    const Farbindex code[] = {7, 8, 2, 11};
    for (int p = 1; p <= 4; ++p) S.Geheimcode[p] = code[p - 1];
    S.Einstellungen.Farben = 12;
    S.Einstellungen.Farbtabelle[2] = 0x123456;
    S.Einstellungen.Farbtabelle[11] = Standardfarben[0];
    EXPECT_EQ(AbbruchAnsage(S),
              "Spiel abgebrochen. Der Code war: 7 dunkelrot, 8 orange, 2, 11 rot.");
}

} // namespace
} // namespace dnk
