// The rules of a move and of a commit on the game's value alone, without a window.

#include "game/model/zug.h"
#include "tests/game/model/zug_ausgabe.h"
#include "tests/game/modell_fixture.h"
#include "tests/game/stellung.h"

#include <array>
#include <string>

namespace dnk {

namespace {

using test::CodeSetzen;
using test::Lesen;
using test::Reihe;
using test::Setzen;

class Zug_ : public test::ModellTest {
  protected:
    // A game of the built-in settings: row 10 committed, row 9 the current one with red and
    // blue in its first two places, nothing carried.
    void Ausgangslage() {
        SpielBeginnen(S);
        S.Getragen = {};
        test::Ausgangsstellung(S);
    }
};

enum class Tragen { Nichts, Palette5, VonZelle1 };

const char* Name(Tragen t) {
    constexpr const char* namen[] = {"nothing", "palette colour 5", "the peg of cell 9,1"};
    return namen[static_cast<int>(t)];
}

// The board-click table: what is carried, the cell clicked; the current row, what is carried
// and what the move says changed. No other cell, mark or value changes.
TEST_F(Zug_, BoardClickTable) {
    using T = Tragen;
    using Z = Zugart;
    struct Fall {
        Tragen vorher;
        int r, p; // p 0: between two cells
        Zugart art;
        std::array<Zelle, 2> zellen;
        Reihe reihe9;
        int getragen = 0; // nothing carried afterwards
        bool vomBrett = false;
    } faelle[] = {
        // Nothing carried: the row's empty cell, a peg of the row, a committed peg, an empty row.
        {T::Nichts, 9, 3, Z::Nichts, {}, {1, 2, 0, 0}},
        {T::Nichts, 9, 2, Z::Aufgenommen, {{{9, 2}}}, {1, 0, 0, 0}, 2, true},
        {T::Nichts, 10, 1, Z::Kopiert, {}, {1, 2, 0, 0}, 3},
        {T::Nichts, 8, 1, Z::Nichts, {}, {1, 2, 0, 0}},
        // A palette colour: placed, over a peg, dropped for a copy, dropped, kept between cells.
        {T::Palette5, 9, 3, Z::Gesetzt, {{{9, 3}}}, {1, 2, 5, 0}},
        {T::Palette5, 9, 1, Z::Gesetzt, {{{9, 1}}}, {5, 2, 0, 0}},
        {T::Palette5, 10, 2, Z::Kopiert, {}, {1, 2, 0, 0}, 4},
        {T::Palette5, 8, 2, Z::Abgelegt, {}, {1, 2, 0, 0}},
        {T::Palette5, 9, 0, Z::Nichts, {}, {1, 2, 0, 0}, 5},
        // A lifted peg: moved, swapped, back home, removed, removed for a copy.
        {T::VonZelle1, 9, 3, Z::Getauscht, {{{9, 1}, {9, 3}}}, {0, 2, 1, 0}},
        {T::VonZelle1, 9, 2, Z::Getauscht, {{{9, 1}, {9, 2}}}, {2, 1, 0, 0}},
        {T::VonZelle1, 9, 1, Z::Getauscht, {{{9, 1}, {9, 1}}}, {1, 2, 0, 0}},
        {T::VonZelle1, 8, 1, Z::Abgelegt, {}, {0, 2, 0, 0}},
        {T::VonZelle1, 10, 3, Z::Kopiert, {}, {0, 2, 0, 0}, 5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "carried " << Name(f.vorher) << ", cell " << f.r << "," << f.p);
        Ausgangslage();
        if (f.vorher == Tragen::Palette5) {
            ASSERT_EQ(Klicken(S, Palettenfarbe{5}).Art, Zugart::FarbeGenommen);
        }
        if (f.vorher == Tragen::VonZelle1) {
            ASSERT_EQ(Klicken(S, Zelle{9, 1}).Art, Zugart::Aufgenommen);
        }
        const Spielstand vorher = S;

        const Zug zug = Klicken(S, Zelle{f.r, f.p});
        EXPECT_EQ(zug.Art, f.art);
        EXPECT_EQ(zug.Zellen, f.zellen);
        EXPECT_EQ(Lesen(S, 9), f.reihe9);
        for (int r = 1; r <= 30; ++r) {
            if (r == 9) continue;
            EXPECT_EQ(S.Tipps[r], vorher.Tipps[r]) << "row " << r;
        }
        EXPECT_EQ(S.Wertung, vorher.Wertung);
        EXPECT_EQ(S.AktReihe, 9);
        EXPECT_TRUE(S.SpielLaeuft);
        EXPECT_EQ(S.Getragen.FarbeAmZeiger, f.getragen != 0);
        if (f.getragen != 0) {
            EXPECT_EQ(S.Getragen.AktFarbe, f.getragen);
        }
        EXPECT_EQ(S.Getragen.VomBrett, f.vomBrett);
        if (f.vomBrett) {
            EXPECT_EQ(S.Getragen.VonSpalte, f.p);
        }
    }
}

// Without a game, and outside the board, a click changes nothing at all.
TEST_F(Zug_, ClicksThatChangeNothing) {
    Ausgangslage();
    const Zelle daneben[] = {{0, 1}, {9, 0}, {11, 1}, {9, 5}, {-1, -1}};
    for (const Zelle& z : daneben) {
        const Spielstand vorher = S;
        EXPECT_EQ(Klicken(S, z).Art, Zugart::Nichts) << z.Reihe << "," << z.Spalte;
        EXPECT_EQ(S, vorher) << z.Reihe << "," << z.Spalte;
    }
    S.SpielLaeuft = false;
    for (const Zelle& z : {Zelle{9, 1}, Zelle{10, 1}, Zelle{9, 3}}) {
        const Spielstand vorher = S;
        EXPECT_EQ(Klicken(S, z).Art, Zugart::Nichts) << z.Reihe << "," << z.Spalte;
        EXPECT_EQ(S, vorher) << "no game: " << z.Reihe << "," << z.Spalte;
    }
}

// The palette: a colour taken, the carried one (or any, outside a game) to be redefined, and
// places above Farben ignored.
TEST_F(Zug_, PaletteClicks) {
    using T = Tragen;
    using Z = Zugart;
    struct Fall {
        bool spiel;
        Tragen vorher;
        int farbe;
        Zugart art;
        int getragen = 0;  // nothing carried afterwards
        int bestimmen = 0; // the colour to redefine
    } faelle[] = {
        // A game runs: a colour taken, another one taken instead, the carried one (also a lifted
        // peg, which is thereby removed) redefined; nothing above Farben or for none.
        {true, T::Nichts, 2, Z::FarbeGenommen, 2},
        {true, T::Palette5, 3, Z::FarbeGenommen, 3},
        {true, T::Palette5, 5, Z::FarbeBestimmen, 0, 5},
        {true, T::VonZelle1, 1, Z::FarbeBestimmen, 0, 1},
        {true, T::Palette5, 7, Z::Nichts, 5},
        {true, T::Nichts, 0, Z::Nichts},
        // No game: every colour in play is redefined.
        {false, T::Nichts, 3, Z::FarbeBestimmen, 0, 3},
        {false, T::Nichts, 12, Z::Nichts},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << (f.spiel ? "a game, " : "no game, ") << "carried "
                                        << Name(f.vorher) << ", colour " << f.farbe);
        Ausgangslage();
        if (f.vorher == Tragen::Palette5) Klicken(S, Palettenfarbe{5});
        if (f.vorher == Tragen::VonZelle1) Klicken(S, Zelle{9, 1});
        S.SpielLaeuft = f.spiel;
        const Zug zug = Klicken(S, Palettenfarbe{f.farbe});
        EXPECT_EQ(zug.Art, f.art);
        EXPECT_EQ(zug.Farbe, f.bestimmen);
        EXPECT_EQ(zug.Zellen, (std::array<Zelle, 2>{}));
        EXPECT_EQ(S.Getragen.FarbeAmZeiger, f.getragen != 0);
        if (f.getragen != 0) {
            EXPECT_EQ(S.Getragen.AktFarbe, f.getragen);
        }
        EXPECT_FALSE(S.Getragen.VomBrett);
        EXPECT_EQ(Lesen(S, 9), (Reihe{f.vorher == Tragen::VonZelle1 ? 0 : 1, 2, 0, 0}));
    }
}

// The commit: a row not full changes nothing; a full one is marked and moves up, wins or, in
// row 1, loses, with the score and its caption to match.
TEST_F(Zug_, RowCommitCases) {
    using A = Ausgang;
    struct Fall {
        Reihe code;
        int aktReihe;
        Reihe tipp;
        Ausgang ausgang;
        Reihe marken;
        bool ohneMarke;
        int aktReiheNachher;
        std::int32_t punkte;
        bool laeuft;
    } faelle[] = {
        // Not full; one black and one white; no mark at all.
        {{1, 2, 3, 4}, 10, {1, 2, 3, 0}, A::NichtVoll, {0, 0, 0, 0}, false, 10, 756, true},
        {{1, 2, 3, 4}, 10, {1, 3, 6, 6}, A::NaechsteReihe, {2, 1, 0, 0}, false, 9, 714, true},
        {{1, 1, 1, 1}, 10, {2, 2, 2, 2}, A::NaechsteReihe, {0, 0, 0, 0}, true, 9, 714, true},
        // A win in the first row and three rows up.
        {{1, 2, 3, 4}, 10, {1, 2, 3, 4}, A::Gewonnen, {2, 2, 2, 2}, false, 10, 756, false},
        {{1, 2, 3, 4}, 7, {1, 2, 3, 4}, A::Gewonnen, {2, 2, 2, 2}, false, 7, 630, false},
        // The last row fails, without a mark and with four white ones.
        {{1, 1, 1, 1}, 1, {2, 2, 2, 2}, A::Verloren, {0, 0, 0, 0}, true, 0, 0, false},
        {{1, 2, 3, 4}, 1, {4, 3, 2, 1}, A::Verloren, {1, 1, 1, 1}, false, 0, 0, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "row " << f.aktReihe << ", outcome " << f.ausgang);
        SpielBeginnen(S);
        CodeSetzen(S, f.code);
        S.AktReihe = static_cast<std::uint8_t>(f.aktReihe);
        Setzen(S, f.aktReihe, f.tipp);
        const bool abgegeben = f.ausgang != Ausgang::NichtVoll;

        const Abgabe a = ReiheAbgeben(S);
        EXPECT_EQ(a.Ergebnis, f.ausgang);
        EXPECT_EQ(a.Reihe, abgegeben ? f.aktReihe : 0);
        EXPECT_EQ(a.OhneMarke, f.ohneMarke);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(S.Wertung[f.aktReihe][k], f.marken[static_cast<std::size_t>(k - 1)])
                << "mark " << k;
        EXPECT_EQ(S.AktReihe, f.aktReiheNachher);
        EXPECT_EQ(S.SpielLaeuft, f.laeuft);
        EXPECT_EQ(S.Punkte, f.punkte);
    }
}

TEST_F(Zug_, NoCommitWithoutAGame) {
    Ausgangslage();
    Setzen(S, 9, {1, 2, 3, 4});
    S.SpielLaeuft = false;
    const Spielstand vorher = S;
    const Abgabe a = ReiheAbgeben(S);
    EXPECT_EQ(a.Ergebnis, Ausgang::KeinSpiel);
    EXPECT_EQ(a.Reihe, 0);
    EXPECT_EQ(S, vorher);
}

// A commit leaves a carried peg at the pointer, unless the game ends; then it is given up.
TEST_F(Zug_, ACarriedPegStaysUntilTheGameEnds) {
    SpielBeginnen(S);
    CodeSetzen(S, {1, 2, 3, 4});
    Setzen(S, 10, {1, 1, 1, 1});
    Klicken(S, Palettenfarbe{3});
    EXPECT_EQ(ReiheAbgeben(S).Ergebnis, Ausgang::NaechsteReihe);
    EXPECT_TRUE(S.Getragen.FarbeAmZeiger);
    EXPECT_EQ(S.Getragen.AktFarbe, 3);
    Setzen(S, 9, {1, 2, 3, 4});
    EXPECT_EQ(ReiheAbgeben(S).Ergebnis, Ausgang::Gewonnen);
    EXPECT_FALSE(S.Getragen.FarbeAmZeiger);
}

TEST_F(Zug_, EndingAGameGivesUpThePegAndKeepsTheBoard) {
    Ausgangslage();
    Klicken(S, Zelle{9, 2});
    const std::int32_t punkte = S.Punkte;
    SpielBeenden(S);
    EXPECT_FALSE(S.SpielLaeuft);
    EXPECT_FALSE(S.Getragen.FarbeAmZeiger);
    EXPECT_FALSE(S.Getragen.VomBrett);
    EXPECT_EQ(Lesen(S, 9), (Reihe{1, 0, 0, 0})) << "the lifted peg is removed";
    EXPECT_EQ(Lesen(S, 10), (Reihe{3, 4, 5, 6}));
    EXPECT_EQ(S.AktReihe, 9);
    EXPECT_EQ(S.Punkte, punkte);
}

} // namespace
} // namespace dnk
