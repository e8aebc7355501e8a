/*
 * Checks how a guess is marked, how the random state is seeded and advanced, and how a code is
 * drawn from it. The marking tests go through one helper, which writes code and guess into the
 * game value, has the row judged and reads the marks back: 2 for a colour in its place, 1 for a
 * colour elsewhere, 0 for none, highest first. The drawing tests work on Zufallswert, which has to
 * be set before the first draw and determines what follows.
 */
#include "game/model/geheimcode.h"
#include "tests/game/modell_fixture.h"

#include <algorithm>
#include <random>
#include <vector>

namespace dnk {
namespace {

class Geheimcode_ : public test::ModellTest {
  protected:
    // Both vectors need the same length, at most 12, as Spalten is taken from the code. Row 3 is
    // arbitrary but has to match AktReihe, which names the row judged.
    std::vector<int> Auswerten(const std::vector<int>& code, const std::vector<int>& tipp) {
        S.Einstellungen.Spalten = static_cast<std::uint8_t>(code.size());
        S.AktReihe = 3;
        S.Wertung[3].fuellen(0);
        for (int i = 1; i <= S.Einstellungen.Spalten; ++i) {
            S.Geheimcode[i] = static_cast<Farbindex>(code[i - 1]);
            S.Tipps[3][i] = static_cast<Farbindex>(tipp[i - 1]);
        }
        ReiheAuswerten(S);
        std::vector<int> marken;
        for (int k = 1; k <= S.Einstellungen.Spalten; ++k) marken.push_back(S.Wertung[3][k]);
        return marken;
    }
};

struct Fall {
    std::vector<int> code, tipp, marken;
};

TEST_F(Geheimcode_, MarksOfKnownRows) {
    // In the first case place 1 matches exactly and gives the 2. Code and guess share two pegs of
    // colour 1 and one of colour 2; these three less the exact one leave two marks of 1, and the
    // guess's third peg of colour 1 earns nothing.
    const Fall faelle[] = {
        {{1, 1, 2, 3}, {1, 2, 1, 1}, {2, 1, 1, 0}},
        {{1, 2, 3, 4}, {4, 3, 2, 1}, {1, 1, 1, 1}},
        {{5, 5, 5, 5}, {5, 1, 1, 5}, {2, 2, 0, 0}},
        {{3, 1, 4, 1}, {3, 1, 4, 1}, {2, 2, 2, 2}},
        {{1, 2, 3, 4}, {5, 6, 5, 6}, {0, 0, 0, 0}},
        {{2, 2, 1, 1}, {1, 1, 2, 2}, {1, 1, 1, 1}},
        {{1, 2, 2, 3, 3, 3}, {3, 3, 2, 2, 2, 1}, {2, 1, 1, 1, 1, 0}},
        {{7}, {7}, {2}},
        {{7}, {8}, {0}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Auswerten(f.code, f.tipp), f.marken)
            << "code " << ::testing::PrintToString(f.code) << " tipp "
            << ::testing::PrintToString(f.tipp);
    }
}

TEST_F(Geheimcode_, WinAndNoMarkJudgements) {
    Auswerten({1, 2, 3, 4}, {1, 2, 3, 4});
    EXPECT_TRUE(ReiheGewonnen(S));
    EXPECT_FALSE(ReiheOhneMarke(S));
    Auswerten({1, 2, 3, 4}, {4, 3, 2, 1});
    EXPECT_FALSE(ReiheGewonnen(S));
    Auswerten({1, 2, 3, 4}, {5, 5, 5, 5});
    EXPECT_TRUE(ReiheOhneMarke(S));
}

// Marks against a counting oracle: exact matches, then per colour the smaller count less them.
TEST_F(Geheimcode_, MarksAgreeWithCountingOracle) {
    // A fixed seed and plain remainders repeat the same runs on each platform, which the library's
    // distributions would not promise.
    const unsigned seed = 20261222u;
    std::mt19937 rng(seed);
    for (int lauf = 0; lauf < 5000; ++lauf) {
        const int spalten = 1 + static_cast<int>(rng() % 12);
        const int farben = 1 + static_cast<int>(rng() % 12);
        std::vector<int> code(spalten), tipp(spalten);
        for (int& c : code) c = 1 + static_cast<int>(rng() % farben);
        for (int& t : tipp) t = 1 + static_cast<int>(rng() % farben);

        int schwarz = 0;
        for (int i = 0; i < spalten; ++i) schwarz += code[i] == tipp[i];
        int gemeinsam = 0;
        for (int f = 1; f <= 12; ++f)
            gemeinsam += std::min(std::count(code.begin(), code.end(), f),
                                  std::count(tipp.begin(), tipp.end(), f));
        std::vector<int> erwartet(spalten, 0);
        std::fill_n(erwartet.begin(), schwarz, 2);
        // An exact match is counted in gemeinsam too, so the difference cannot be negative and
        // leaves the colours out of place.
        std::fill_n(erwartet.begin() + schwarz, gemeinsam - schwarz, 1);

        ASSERT_EQ(Auswerten(code, tipp), erwartet)
            << "seed " << seed << " run " << lauf << " code " << ::testing::PrintToString(code)
            << " tipp " << ::testing::PrintToString(tipp);
    }
}

TEST_F(Geheimcode_, GeneratorIsTheExactCongruentialSequence) {
    S.Zufallswert = 0x1234ABCD;
    const std::uint32_t zustaende[] = {1241845506u, 2514899723u, 2695449400u, 2279036953u,
                                       963222654u};
    // The draws fit limit x state / 2^32 rounded down: 1241845506 x 6 / 2^32 is 1.73, so 1. A
    // remainder by 6 would give 0 here.
    const int werte[] = {1, 3, 3, 3, 1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Zufall(S, 6), werte[i]) << "draw " << i;
        EXPECT_EQ(S.Zufallswert, zustaende[i]) << "draw " << i;
    }
    S.Zufallswert = 0xFFFFFFFF;
    EXPECT_LT(Zufall(S, 1), 1);
}

TEST_F(Geheimcode_, SeedComesFromTheTimeOfDay) {
    Tageszeit uhr{13, 45, 27, 89};
    Zufallsstart(S, uhr);
    // The four values of the time fill one byte each: 27 is 1B, 89 is 59, 13 is 0D and 45 is 2D.
    EXPECT_EQ(S.Zufallswert, 0x1B590D2Du);

    S.Einstellungen.Farben = 6;
    S.Einstellungen.Spalten = 4;
    CodeZiehen(S);
    EXPECT_EQ(
        (std::vector<int>{S.Geheimcode[1], S.Geheimcode[2], S.Geheimcode[3], S.Geheimcode[4]}),
        (std::vector<int>{2, 1, 1, 4}));

    // Another hundredth of a second, another sequence; the same time, the same codes.
    uhr.Hundertstel = 90;
    Zufallsstart(S, uhr);
    const std::uint32_t anders = S.Zufallswert;
    uhr.Hundertstel = 89;
    Zufallsstart(S, uhr);
    EXPECT_NE(anders, S.Zufallswert);
    CodeZiehen(S);
    EXPECT_EQ(S.Geheimcode[4], 4);
}

TEST_F(Geheimcode_, CodeUsesOnlyColoursInPlayAndLeavesHigherPositions) {
    S.Zufallswert = 99;
    S.Einstellungen.Farben = 1;
    S.Einstellungen.Spalten = 5;
    // Place 6 lies beyond Spalten; its 9 shows whether drawing writes too far.
    S.Geheimcode[6] = 9;
    CodeZiehen(S);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(S.Geheimcode[i], 1);
    EXPECT_EQ(S.Geheimcode[6], 9);

    S.Einstellungen.Farben = 12;
    S.Einstellungen.Spalten = 12;
    std::vector<int> gesehen(13, 0);
    for (int spiel = 0; spiel < 200; ++spiel) {
        CodeZiehen(S);
        for (int i = 1; i <= 12; ++i) {
            ASSERT_GE(S.Geheimcode[i], 1);
            ASSERT_LE(S.Geheimcode[i], 12);
            ++gesehen[S.Geheimcode[i]];
        }
    }
    // 2400 draws over twelve colours average 200 each, and the bound is half of that. The fixed
    // start of 99 makes the outcome repeatable.
    for (int f = 1; f <= 12; ++f) EXPECT_GT(gesehen[f], 100) << "colour " << f;
}

} // namespace
} // namespace dnk
