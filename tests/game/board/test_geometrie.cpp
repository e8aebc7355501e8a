/*
 * Checks the window's layout arithmetic with plain numbers, opening no window. A step, in pixels
 * per unit, scales the control rectangles and the board's cells and marks. Frame, caption and menu
 * lines then turn the client size into the outer size, which the centring and largest-step checks
 * build on. The last tests go the other way, from an outer size back to a step. Each test builds
 * its own inputs, so their order does not matter.
 */
#include "game/board/geometrie.h"
#include "game/model/spielstand.h"

#include <gtest/gtest.h>

namespace dnk {
namespace {

// The metrics of the worked examples: caption 20, menu line 18, frame 4.
Bildschirmmasse Schirm(int w, int h) {
    return {w, h, 4, 4, 20, 18};
}

TEST(Geometrie, DefaultLayoutInPixels) {
    const Anordnung a = AnordnungBerechnen(10, 4, 4);
    EXPECT_EQ(a.ClientBreite, 392);
    EXPECT_EQ(a.ClientHoehe, 464);
    // Each entry pairs the computed place with the expected left, top, width and height. The _PB
    // places count from their own panel, hence 0,0, and are 4 pixels smaller than it both ways.
    const std::pair<const char*, std::pair<Platz, Platz>> faelle[] = {
        {"Punkte_label", {a.Punkte_label, {24, 16, 104, 20}}},
        {"Punkte", {a.Punkte, {24, 36, 104, 24}}},
        {"go", {a.go, {24, 184, 104, 32}}},
        {"Auswahl", {a.Auswahl, {24, 324, 104, 80}}},
        {"Auswahl_PB", {a.Auswahl_PB, {0, 0, 100, 76}}},
        {"Neu", {a.Neu, {24, 416, 104, 32}}},
        {"Loesung", {a.Loesung, {152, 16, 136, 48}}},
        {"Loesung_PB", {a.Loesung_PB, {0, 0, 132, 44}}},
        {"Brett", {a.Brett, {152, 76, 136, 372}}},
        {"Brett_PB", {a.Brett_PB, {0, 0, 132, 368}}},
        {"Auswertung", {a.Auswertung, {312, 76, 56, 372}}},
        {"Auswertung_PB", {a.Auswertung_PB, {0, 0, 52, 368}}},
    };
    for (const auto& [name, p] : faelle) {
        const Platz& ist = p.first;
        const Platz& soll = p.second;
        EXPECT_EQ(ist, soll) << name << ": " << ist.Links << "," << ist.Oben << " " << ist.Breite
                             << "x" << ist.Hoehe;
    }
}

TEST(Geometrie, CellsMarksAndPaletteAtTheDefaults) {
    Spielstand S;
    S.Einstellungen.Fenster = 4;
    // Row 1, position 1: the cell 4,8 to 32,36; its peg square starts 1u inside.
    EXPECT_EQ(SpalteX(S, 1), 4);
    EXPECT_EQ(ReiheY(S, 1), 8);
    // The next cell's start less the gap gives this cell's end: 36 - 4 across, and 44 - 8 down, as
    // rows lie two units apart.
    EXPECT_EQ(SpalteX(S, 2) - S.Einstellungen.Fenster, 32);
    EXPECT_EQ(ReiheY(S, 2) - 2 * S.Einstellungen.Fenster, 36);
    EXPECT_EQ(SpalteX(S, 1) + S.Einstellungen.Fenster, 8);
    EXPECT_EQ(ReiheY(S, 1) + S.Einstellungen.Fenster, 12);
    // Row 10 runs from 332 to 360; its first mark is the square 4,344 to 12,352.
    EXPECT_EQ(ReiheY(S, 10), 332);
    EXPECT_EQ(ReiheY(S, 11) - 2 * S.Einstellungen.Fenster, 360);
    EXPECT_EQ(MarkeX(S, 1), 4);
    EXPECT_EQ(MarkeY(S, 10), 344);
    // The fewest rows: go spans units 19 to 27 and the palette starts at 27.
    const Anordnung a = AnordnungBerechnen(4, 4, 1);
    // At step 1 a pixel is a unit, so these are the unit values themselves.
    EXPECT_EQ(a.go.Oben + a.go.Hoehe, 27);
    EXPECT_EQ(a.Auswahl.Oben, 27);
}

TEST(Geometrie, FontPointsRoundHalfToEven) {
    // 2.5 points a step, with ties going to the even number: 7.5 gives 8, but 12.5 gives 12.
    const int erwartet[] = {2, 5, 8, 10, 12, 15, 18, 20, 22};
    for (int u = 1; u <= 9; ++u) EXPECT_EQ(SchriftPunkte(u), erwartet[u - 1]) << "step " << u;
}

TEST(Geometrie, OuterSizeAndCentring) {
    const Bildschirmmasse m = Schirm(1024, 768);
    EXPECT_EQ(AussenBreite(4, 4, m), 400);
    EXPECT_EQ(AussenHoehe(10, 4, 1, m), 510);
    // Two more menu lines of 18 add 36 to the 510 above.
    EXPECT_EQ(AussenHoehe(10, 4, 3, m), 546);
    EXPECT_EQ(ZentriertLinks(498, m), 263);
    EXPECT_EQ(ZentriertOben(626, m), 71);
    EXPECT_EQ(ZentriertLinks(1100, m), -38); // not clamped
    EXPECT_EQ(ZentriertOben(900, m), 0);     // clamped
}

TEST(Geometrie, MaxFensterWorkedExamples) {
    // Step 3 needs a height of 394, while step 4 needs 510 and no longer fits into 480.
    EXPECT_EQ(MaxFenster(10, 4, Schirm(640, 480)), 3);
    EXPECT_EQ(MaxFenster(10, 4, Schirm(800, 600)), 4);
    EXPECT_EQ(MaxFenster(10, 4, Schirm(1024, 768)), 6);
}

TEST(Geometrie, StepForDraggedSizes) {
    const Bildschirmmasse m = Schirm(1024, 768);
    struct Fall {
        int breite, hoehe, schritt;
        const char* was;
    };
    const Fall faelle[] = {
        {400, 510, 4, "as laid out"},
        {440, 510, 4, "40 wider: still taller than wide"},
        {400, 621, 5, "111 taller"},
        {400, 450, 3, "60 shorter"},
        {30, 40, 1, "below one step"},
        {2000, 1500, 6, "beyond the screen"},
        {500, 500, 4, "square takes the height rule"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FensterFuerGroesse(f.breite, f.hoehe, 10, 4, m), f.schritt) << f.was;
}

// The outer size a step is given maps back to the same step, within the range where the
// rounding of either rule allows it.
TEST(Geometrie, OuterSizeMapsBackToItsStep) {
    // Large enough that the screen's limit on the step never interferes: the largest outer size
    // tried is 3728 by 5966.
    const Bildschirmmasse m = Schirm(8000, 8000);
    for (int R : {4, 10, 30})
        for (int S : {1, 4, 12})
            for (int u = 1; u <= 20; ++u) {
                const int rest = 5 * u + 2 * m.cyFrame - 10;
                // With these values just the last condition skips anything: for 4 rows the bound
                // is 57, and step 12 has a rest of 58.
                if (u > 11 * S + 53 || rest < 0 || rest >= 9 * R + 21) continue;
                const int b = AussenBreite(S, u, m), h = AussenHoehe(R, u, 1, m);
                EXPECT_EQ(FensterFuerGroesse(b, h, R, S, m), u) << R << "x" << S << " step " << u;
            }
}

} // namespace
} // namespace dnk
