#include "game/board/geometrie.h"
#include "game/board/zeichnen.h"
#include "game/model/spielstand.h"
#include "platform/gfx/canvas.h"
#include "tests/game/farben.h"
#include "tests/game/modell_fixture.h"

#include <gtest/gtest.h>

namespace dnk::test {
namespace {

namespace gfx = platform::gfx;

constexpr gfx::Pixel Leer = 0x123456; // never drawn by the board

// A paint box's canvas on a surface of its own, with its origin away from the corner so that
// the hatch alignment to the canvas origin shows.
class ZeichnenTest : public ModellTest {
  protected:
    gfx::Surface flaeche{400, 500, Leer};
    gfx::Canvas canvas{flaeche, {3, 5}, flaeche.bounds()};
    gfx::Color at(int x, int y) const { return canvas.pixel(x, y); }
    gfx::Color leer() const { return gfx::from_pixel(Leer); }
};

TEST_F(ZeichnenTest, DefaultCellPegMarkAndPaletteInPixels) {
    S.Tipps[1][1] = 3; // green
    BrettzelleZeichnen(canvas, S, 1, 1);
    // The cell 4,8 to 32,36: grey outline, face inside, nothing at the excluded edge.
    struct Fall {
        int x, y;
        gfx::Color soll;
    };
    const Fall zelle[] = {{4, 8, farbe::Grau},
                          {31, 8, farbe::Grau},
                          {4, 35, farbe::Grau},
                          {31, 35, farbe::Grau},
                          {5, 9, farbe::Flaeche},
                          {32, 20, leer()},
                          {20, 36, leer()},
                          {3, 8, leer()},
                          // its peg in 8,12 to 28,32: black ring, green inside, face corners
                          {18, 22, 0x00FF00},
                          {8, 22, farbe::Schwarz},
                          {27, 22, farbe::Schwarz},
                          {18, 12, farbe::Schwarz},
                          {18, 31, farbe::Schwarz},
                          {8, 12, farbe::Flaeche},
                          {28, 22, farbe::Flaeche}};
    for (const Fall& f : zelle) EXPECT_EQ(at(f.x, f.y), f.soll) << "cell " << f.x << "," << f.y;

    // Mark 1 of row 10: the square 4,344 to 12,352.
    MarkeZeichnen(canvas, S, MarkeX(S, 1), MarkeY(S, 10), 2);
    EXPECT_EQ(at(8, 348), farbe::Schwarz);
    EXPECT_EQ(at(4, 348), farbe::Schwarz);
    EXPECT_EQ(at(4, 344), leer()); // the corner lies outside the disc
    EXPECT_EQ(at(12, 348), leer());
    EXPECT_EQ(at(8, 352), leer());

    // Palette colour 6 (cyan) in the square 28,28 to 48,48.
    AuswahlMalen(canvas, S);
    EXPECT_EQ(at(38, 38), 0xFFFF00);
    EXPECT_EQ(at(28, 38), farbe::Schwarz);
    EXPECT_EQ(at(47, 38), farbe::Schwarz);
    EXPECT_EQ(at(48, 38), leer());
    EXPECT_EQ(at(38, 27), leer());
}

TEST_F(ZeichnenTest, MarksOfTheThreeKinds) {
    MarkeZeichnen(canvas, S, 0, 0, 0);
    MarkeZeichnen(canvas, S, 20, 0, 1);
    MarkeZeichnen(canvas, S, 40, 0, 2);
    EXPECT_EQ(at(0, 4), farbe::Grau); // an empty place: grey ring on face
    EXPECT_EQ(at(4, 4), farbe::Flaeche);
    EXPECT_EQ(at(20, 4), farbe::Schwarz); // white disc, black ring
    EXPECT_EQ(at(24, 4), farbe::Weiss);
    EXPECT_EQ(at(40, 4), farbe::Schwarz);
    EXPECT_EQ(at(44, 4), farbe::Schwarz);
}

TEST_F(ZeichnenTest, StepOneGivesFivePixelPegsAndTwoPixelMarks) {
    S.Einstellungen.Fenster = 1;
    S.Einstellungen.Farbtabelle[1] = 0x0000FF;
    StiftZeichnen(canvas, S, 10, 10, 1);
    EXPECT_EQ(at(12, 12), 0x0000FF) << "the fill from the centre reaches the inside";
    EXPECT_EQ(at(10, 12), farbe::Schwarz);
    EXPECT_EQ(at(15, 12), leer());
    MarkeZeichnen(canvas, S, 30, 30, 1);
    // A 2-pixel disc is all outline: the fill has nothing to do, and nothing leaks.
    for (int y = 29; y <= 32; ++y)
        for (int x = 29; x <= 32; ++x) {
            const bool innen = x >= 30 && x < 32 && y >= 30 && y < 32;
            if (!innen) {
                EXPECT_EQ(at(x, y), leer()) << x << "," << y;
            }
        }
    EXPECT_EQ(at(30, 30), farbe::Schwarz);
}

TEST_F(ZeichnenTest, CodeIsCoveredDuringAGameAndShownAfterIt) {
    S.Einstellungen.Spalten = 2;
    S.Geheimcode[1] = 2; // blue
    S.Geheimcode[2] = 7; // dark red
    S.SpielLaeuft = true;
    LoesungMalen(canvas, S);
    // Covered: the diagonal cross hatch in grey over the face, aligned to the canvas origin.
    int linien = 0;
    for (int y = 17; y < 28; ++y)
        for (int x = 13; x < 24; ++x) {
            const bool linie = ((x - y) % 8 + 8) % 8 == 0 || (x + y) % 8 == 7;
            EXPECT_EQ(at(x, y), linie ? farbe::Grau : farbe::Flaeche) << x << "," << y;
            linien += linie;
        }
    EXPECT_GT(linien, 10);
    EXPECT_EQ(at(4, 8), farbe::Grau); // the code cell's outline

    S.SpielLaeuft = false;
    LoesungMalen(canvas, S);
    EXPECT_EQ(at(18, 22), 0xFF0000);
    EXPECT_EQ(at(SpalteX(S, 2) + 10, 22), 0x000080);
}

TEST_F(ZeichnenTest, MarksOnlyForCommittedRowsAndTheWinningRow) {
    const auto zeigt = [&](int r) { return at(MarkeX(S, 1) + 4, MarkeY(S, r) + 4) != leer(); };
    S.Einstellungen.Reihen = 10;
    S.Einstellungen.Spalten = 4;
    struct Fall {
        const char* name;
        bool laeuft;
        int akt;
        int gewonnen;      // row with all marks black, 0 none
        int erste, letzte; // rows that show marks
    } faelle[] = {
        {"new game", true, 10, 0, 0, -1},
        {"after the first commit", true, 9, 0, 10, 10},
        {"won in row 7", false, 7, 7, 7, 10},
        {"lost", false, 0, 0, 1, 10},
        {"ended early in row 6", false, 6, 0, 7, 10},
    };
    for (const Fall& f : faelle) {
        flaeche.fill(flaeche.bounds(), Leer);
        S.SpielLaeuft = f.laeuft;
        S.AktReihe = static_cast<std::uint8_t>(f.akt);
        for (int r = 1; r <= 10; ++r) S.Wertung[r].fuellen(r == f.gewonnen ? 2 : 0);
        AuswertungMalen(canvas, S);
        for (int r = 1; r <= 10; ++r)
            EXPECT_EQ(zeigt(r), r >= f.erste && r <= f.letzte) << f.name << ", row " << r;
    }
}

// The cursor around cell 1,1 (4,8 to 32,36): a dotted black frame one pixel outside it,
// 3,7 to 33,37, every second pixel of each side from the top left; hidden, the bare face.
TEST_F(ZeichnenTest, TheCursorIsADottedFrameOutsideTheCell) {
    BrettzelleZeichnen(canvas, S, 1, 1);
    const platform::Rect rahmen{3, 7, 33, 37};
    auto aufDemRahmen = [&](int x, int y) {
        return rahmen.contains({x, y}) && (x == 3 || x == 32 || y == 7 || y == 36);
    };
    for (bool sichtbar : {true, false}) {
        CursorZeichnen(canvas, S, {1, 1}, sichtbar);
        for (int y = 5; y < 40; ++y)
            for (int x = 1; x < 36; ++x) {
                if (!aufDemRahmen(x, y)) continue;
                const bool punkt = ((y == 7 || y == 36) && (x - 3) % 2 == 0) ||
                                   ((x == 3 || x == 32) && (y - 7) % 2 == 0);
                EXPECT_EQ(at(x, y), sichtbar && punkt ? farbe::Schwarz : farbe::Flaeche)
                    << (sichtbar ? "shown " : "hidden ") << x << "," << y;
            }
        EXPECT_EQ(at(4, 8), farbe::Grau);
        EXPECT_EQ(at(2, 7), leer());
        EXPECT_EQ(at(33, 20), leer());
    }
    // The board's paint draws it where it stands, and only there.
    BrettMalen(canvas, S, {true, {10, 4}});
    EXPECT_EQ(at(SpalteX(S, 4) - 1, ReiheY(S, 10) - 1), farbe::Schwarz);
    EXPECT_EQ(at(3, 7), farbe::Flaeche);
}

TEST_F(ZeichnenTest, ARedefinedColourRecoloursPaletteBoardAndCode) {
    S.Tipps[10][2] = 3;
    S.Geheimcode[1] = 3;
    S.Einstellungen.Farbtabelle[3] = 0x123456 + 1;
    // Each area on a surface of its own, as the paint boxes are.
    gfx::Surface auswahl(200, 100, Leer), code(200, 60, Leer);
    gfx::Canvas auswahl_canvas(auswahl), code_canvas(code);
    AuswahlMalen(auswahl_canvas, S);
    BrettMalen(canvas, S, {});
    LoesungMalen(code_canvas, S);
    const int mitte = 5 * S.Einstellungen.Fenster / 2 + S.Einstellungen.Fenster;
    EXPECT_EQ(auswahl_canvas.pixel((6 * 2 + 1) * S.Einstellungen.Fenster + 10,
                                   S.Einstellungen.Fenster + 10),
              0x123457);
    EXPECT_EQ(at(SpalteX(S, 2) + mitte, ReiheY(S, 10) + mitte), 0x123457);
    EXPECT_EQ(code_canvas.pixel(SpalteX(S, 1) + mitte, ReiheY(S, 1) + mitte), 0x123457);
}

TEST_F(ZeichnenTest, PaletteShowsOnlyTheColoursInPlay) {
    const auto hat = [&](int i) {
        const int c = (i - 1) % 4, q = (i - 1) / 4;
        return at((6 * c + 1) * S.Einstellungen.Fenster + 10,
                  (6 * q + 1) * S.Einstellungen.Fenster + 10) != leer();
    };
    for (int farben : {1, 12}) {
        flaeche.fill(flaeche.bounds(), Leer);
        S.Einstellungen.Farben = static_cast<std::uint8_t>(farben);
        AuswahlMalen(canvas, S);
        for (int i = 1; i <= 12; ++i) EXPECT_EQ(hat(i), i <= farben) << farben << ": " << i;
    }
}

} // namespace
} // namespace dnk::test
