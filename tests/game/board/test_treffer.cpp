#include "game/board/geometrie.h"
#include "game/model/spielstand.h"
#include "tests/game/modell_fixture.h"

#include <gtest/gtest.h>

namespace dnk::test {
namespace {

using Treffer = ModellTest;

// Both edges of a cell count: row 1 takes y 8 to 36, position 1 takes x 4 to 32 (u = 4).
TEST_F(Treffer, BoardRowsAndPositionsAtBothEdges) {
    struct Fall {
        int v, soll;
    };
    const Fall reihen[] = {{0, 0},  {7, 0},   {8, 1},    {36, 1},   {37, 0},  {43, 0},  {44, 2},
                           {72, 2}, {331, 0}, {332, 10}, {360, 10}, {361, 0}, {367, 0}, {-5, 0}};
    for (const Fall& f : reihen) EXPECT_EQ(ReiheBei(S, f.v), f.soll) << "y " << f.v;
    const Fall spalten[] = {{3, 0},  {4, 1},   {32, 1},  {33, 0},  {35, 0},
                            {36, 2}, {100, 4}, {128, 4}, {129, 0}, {131, 0}};
    for (const Fall& f : spalten) EXPECT_EQ(SpalteBei(S, f.v), f.soll) << "x " << f.v;
}

TEST_F(Treffer, BoardHitsFollowTheStepAndTheSize) {
    S.Einstellungen.Fenster = 1;
    S.Einstellungen.Reihen = 30;
    S.Einstellungen.Spalten = 12;
    EXPECT_EQ(ReiheBei(S, ReiheY(S, 30)), 30);
    EXPECT_EQ(ReiheBei(S, ReiheY(S, 31) - 2), 30);
    EXPECT_EQ(ReiheBei(S, ReiheY(S, 31) - 1), 0);
    EXPECT_EQ(SpalteBei(S, SpalteX(S, 12)), 12);
    EXPECT_EQ(SpalteBei(S, SpalteX(S, 13) - 1), 12);
    EXPECT_EQ(SpalteBei(S, SpalteX(S, 13)), 0);
}

// The palette's hit cells are 6u squares from the corner; the strip right of the fourth column
// belongs to it, the rows below the third give indices above 12.
TEST_F(Treffer, PaletteCellsAtBothEdges) {
    struct Fall {
        int x, y, soll;
    };
    const Fall faelle[] = {{0, 0, 1},  {23, 23, 1},  {24, 0, 2},  {71, 0, 3},  {72, 0, 4},
                           {95, 0, 4}, {96, 0, 4},   {99, 23, 4}, {0, 24, 5},  {99, 47, 8},
                           {0, 48, 9}, {99, 71, 12}, {0, 72, 13}, {99, 75, 16}};
    for (const Fall& f : faelle)
        EXPECT_EQ(PalettenfarbeBei(S, f.x, f.y), f.soll) << f.x << "," << f.y;
}

} // namespace
} // namespace dnk::test
