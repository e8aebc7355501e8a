/*
 * Checks the score of a game and its text in both languages. The helper writes the four inputs
 * into the game value, has the score computed and reads it back from S.Punkte. The text test needs
 * no game value but depends on the language set for the whole program.
 */
#include "game/model/punkte.h"
#include "platform/base/text_table.h"
#include "tests/game/modell_fixture.h"

#include <string>

namespace dnk {
namespace {

class Punkte_ : public test::ModellTest {
  protected:
    std::int32_t Berechne(int farben, int reihen, int spalten, int aktReihe) {
        S.Einstellungen.Farben = static_cast<std::uint8_t>(farben);
        S.Einstellungen.Reihen = static_cast<std::uint8_t>(reihen);
        S.Einstellungen.Spalten = static_cast<std::uint8_t>(spalten);
        S.AktReihe = static_cast<std::uint8_t>(aktReihe);
        PunkteBerechnen(S);
        return S.Punkte;
    }
};

TEST_F(Punkte_, ScoreTable) {
    struct Fall {
        int farben, reihen, spalten, aktReihe;
        std::int32_t punkte;
    };
    // The full score is Farben^(Spalten / 2) x (31 - Reihen), and a failed row takes off 1 / (2 x
    // (Reihen - 1)) of it. For 6, 9, 4 and row 6 that is 36 x 22 = 792; three failed rows cost
    // 148.5, rounded to the even 148, which leaves 644.
    const Fall faelle[] = {
        {6, 10, 4, 10, 756},        // defaults: 36 x 21
        {6, 10, 4, 9, 714},         // each failed row costs 42
        {6, 10, 4, 1, 378},         // a win in row 1 earns half
        {9, 8, 6, 8, 16767},        // 729 x 23
        {9, 8, 6, 7, 15569},        // 16767 - 1197.64...
        {9, 8, 6, 1, 8383},         // Abzug 8383.5 goes to the even 8384
        {6, 9, 4, 6, 644},          // Abzug 148.5 goes to 148
        {12, 16, 12, 16, 44789760}, // 2985984 x 15
        {12, 16, 12, 15, 43296768}, // each failed row costs 1492992
        {6, 10, 5, 10, 1852},       // 36 x sqrt(6) x 21
        {6, 10, 1, 10, 51},         // sqrt(6) x 21
        {12, 4, 12, 4, 80621568},   // the largest score
        {1, 30, 12, 1, 1},          // 1 x 1 less half of it, 0.5 to even 0
        {1, 4, 1, 4, 27},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Berechne(f.farben, f.reihen, f.spalten, f.aktReihe), f.punkte)
            << f.farben << " colours, " << f.reihen << " rows, " << f.spalten << " positions, row "
            << f.aktReihe;
    }
}

TEST_F(Punkte_, LostGameKeepsZero) {
    S.Punkte = 0;
    // Row 0 stands for a lost game; the deduction alone would still leave 756 - 10 x 42 = 336.
    Berechne(6, 10, 4, 0);
    EXPECT_EQ(S.Punkte, 0);
}

TEST(PunkteText, SeparatorsOfEachLanguage) {
    // Grouping stops after two separators, so the first group can have four digits, and the
    // negative number gets none.
    const struct Fall {
        std::int32_t wert;
        const char* deutsch;
        const char* englisch;
    } faelle[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.000", "1,000"},
        {999999, "999.999", "999,999"},
        {1000000, "1.000.000", "1,000,000"},
        {44789760, "44.789.760", "44,789,760"},
        {1234567890, "1234.567.890", "1234,567,890"},
        {-5000, "-5000", "-5000"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(PunkteText(f.wert), f.deutsch) << f.wert;
        platform::set_language(platform::Language::English);
        EXPECT_EQ(PunkteText(f.wert), f.englisch) << f.wert;
        platform::set_language(platform::Language::German);
    }
}

} // namespace
} // namespace dnk
