// Where a finger's tap counts: within half a pitch of a cell of the current row or of a palette
// colour, for the nearest one, the gaps included; elsewhere as a click there would.

#include "game/board/geometrie.h"
#include "game/board/tippen.h"
#include "tests/game/modell_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>

namespace dnk::test {
namespace {

class Tippen : public ModellTest {
  protected:
    Tippen() {
        S.SpielLaeuft = true;
        S.AktReihe = 9;
    }
    Zelle geklickt(int x, int y) const {
        const int r = ReiheBei(S, y);
        return {r, r == 0 ? 0 : SpalteBei(S, x)};
    }
};

// Every pixel of the board at several steps and shapes: near the current row it counts for the
// cell whose middle is nearest across, each cell taking a whole pitch (8u by 9u) around its
// middle; everywhere else, and with no game running, it is the click's cell.
TEST_F(Tippen, NearTheCurrentRowTheNearestCellElsewhereTheClicksCell) {
    struct Form {
        int u, reihen, spalten, akt;
    };
    const Form formen[] = {{4, 10, 4, 9}, {3, 10, 4, 10}, {1, 30, 12, 1}, {7, 4, 1, 2}};
    for (const Form& f : formen) {
        SCOPED_TRACE(testing::Message() << "u " << f.u << ", " << f.reihen << " x " << f.spalten);
        S.Einstellungen.Fenster = static_cast<std::uint8_t>(f.u);
        S.Einstellungen.Reihen = static_cast<std::uint8_t>(f.reihen);
        S.Einstellungen.Spalten = static_cast<std::uint8_t>(f.spalten);
        S.AktReihe = static_cast<std::uint8_t>(f.akt);
        const int u = f.u, breite = (8 * f.spalten + 1) * u, hoehe = (9 * f.reihen + 2) * u;
        std::map<int, int> flaeche;
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x) {
                const Zelle z = TippZelle(S, x, y);
                int quer = 1 << 20;
                for (int p = 1; p <= f.spalten; ++p)
                    quer = std::min(quer, std::abs(2 * x - (2 * SpalteX(S, p) + 7 * u)));
                const bool nah =
                    std::abs(2 * y - (2 * ReiheY(S, f.akt) + 7 * u)) <= 9 * u && quer <= 8 * u;
                if (!nah) {
                    ASSERT_EQ(z, geklickt(x, y)) << x << "," << y;
                    continue;
                }
                ASSERT_EQ(z.Reihe, f.akt) << x << "," << y;
                // No other cell's middle is nearer.
                ASSERT_EQ(std::abs(2 * x - (2 * SpalteX(S, z.Spalte) + 7 * u)), quer)
                    << x << "," << y;
                ++flaeche[z.Spalte];
            }
        for (int p = 1; p <= f.spalten; ++p)
            EXPECT_GE(flaeche[p], 8 * u * 9 * u) << "cell " << p << " takes a whole pitch";
        S.SpielLaeuft = false;
        const int x = SpalteX(S, 1) - 1, y = ReiheY(S, f.akt);
        EXPECT_EQ(TippZelle(S, x, y), geklickt(x, y)) << "no game running";
        S.SpielLaeuft = true;
    }
}

// At step 4 (cells from x 4 + 32k, row 9 from y 296): the gaps between the current row's cells
// count for the nearer one (the left one at the middle), and so does the 1u beside the row and
// above and below it; the committed row below keeps the click's cells.
TEST_F(Tippen, PointsBesideTheCurrentRowsCells) {
    struct Fall {
        int x, y;
        Zelle soll;
    };
    const Fall faelle[] = {
        {34, 310, {9, 1}},  {35, 310, {9, 2}},  {2, 300, {9, 1}},   {1, 300, {9, 0}},
        {130, 300, {9, 4}}, {131, 300, {9, 0}}, {20, 292, {9, 1}},  {20, 291, {0, 0}},
        {20, 328, {9, 1}},  {20, 329, {0, 0}},  {20, 332, {10, 1}}, {33, 340, {10, 0}},
        {20, 288, {8, 1}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TippZelle(S, f.x, f.y), f.soll) << f.x << "," << f.y;
}

// The palette's colours are 6u squares around their discs' middles; a tap beyond the colours in
// play counts as a click there.
TEST_F(Tippen, ThePalettesNearestColour) {
    struct Fall {
        int x, y, soll;
    };
    // u = 4: colour 1's disc from 4 to 24, its middle at 14, colour 2's at 38; six colours in
    // play, colour 6 in the middle of the second line.
    const Fall faelle[] = {
        {2, 2, 1},  {26, 14, 1}, {27, 14, 2}, {14, 26, 1}, {14, 27, 5},
        {98, 2, 4}, {50, 50, 6}, {51, 38, 7}, {1, 1, 1},   {99, 75, 16},
    };
    for (const Fall& f : faelle) EXPECT_EQ(TippFarbe(S, f.x, f.y), f.soll) << f.x << "," << f.y;
}

} // namespace
} // namespace dnk::test
