// The main window's play on a headless screen: what the clicks and the commit show, sound and
// open, and the end of a game.

#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/punkte.h"
#include "tests/game/programm_fixture.h"
#include "tests/game/stellung.h"

#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace dnk::test {
namespace {

class Spielzug : public LaufendesProgramm {
  protected:
    // Row 10 committed, row 9 the current one with red and blue in its first two places.
    void Ausgangslage() {
        w->StiftWeglegen();
        Ausgangsstellung(*S);
        Auffrischen(w->Partie);
    }
    // Whether every cell of rows 8 to 10 shows what Tipps holds; the carried peg's image is
    // taken off for the look and put back.
    void brettZeigtTipps(const char* fall) {
        const bool getragen = S->Getragen.FarbeAmZeiger;
        if (getragen) stift->StiftVerbergen();
        for (int r = 8; r <= 10; ++r)
            for (int p = 1; p <= 4; ++p)
                EXPECT_EQ(zellmitte(r, p), stiftfarbe(S->Tipps[r][p]))
                    << fall << ": cell " << r << "," << p;
        if (getragen) stift->StiftZeigen();
    }
    gfx::Color markenmitte(int r, int k) {
        return pixel(w->Auswertung_PB, MarkeX(*S, k) + S->Einstellungen.Fenster,
                     MarkeY(*S, r) + S->Einstellungen.Fenster);
    }
    gfx::Color codemitte(int p) {
        const int mitte = S->Einstellungen.Fenster + 5 * S->Einstellungen.Fenster / 2;
        return pixel(w->Loesung_PB, SpalteX(*S, p) + mitte, ReiheY(*S, 1) + mitte);
    }
    // Whether code peg p shows the grey hatch over the face and nothing else inside.
    bool verdeckt(int p) {
        const int links = SpalteX(*S, p) + 2 * S->Einstellungen.Fenster,
                  oben = ReiheY(*S, 1) + 2 * S->Einstellungen.Fenster;
        int grau = 0;
        for (int y = oben; y < oben + 3 * S->Einstellungen.Fenster; ++y)
            for (int x = links; x < links + 3 * S->Einstellungen.Fenster; ++x) {
                const gfx::Color c = pixel(w->Loesung_PB, x, y);
                if (c != farbe::Grau && c != farbe::Flaeche) return false;
                grau += c == farbe::Grau;
            }
        return grau > 0;
    }
};

enum class Tragen { Nichts, Palette5, VonZelle1 };

TEST_F(Spielzug, BoardClickTable) {
    struct Fall {
        const char* name;
        Tragen vorher;
        int r, p; // cell clicked; p 0: the gap left of position 2
        Reihe reihe9;
        std::uint8_t getragen; // 0: nothing carried afterwards
        bool vomBrett;
    } faelle[] = {
        {"nothing carried, empty cell of the row: nothing",
         Tragen::Nichts,
         9,
         3,
         {1, 2, 0, 0},
         0,
         false},
        {"nothing carried, a peg of the row: lifted", Tragen::Nichts, 9, 2, {1, 0, 0, 0}, 2, true},
        {"nothing carried, a committed peg: a copy", Tragen::Nichts, 10, 1, {1, 2, 0, 0}, 3, false},
        {"nothing carried, an empty other row: nothing",
         Tragen::Nichts,
         8,
         1,
         {1, 2, 0, 0},
         0,
         false},
        {"palette colour, empty cell: placed", Tragen::Palette5, 9, 3, {1, 2, 5, 0}, 0, false},
        {"palette colour, a peg: replaced", Tragen::Palette5, 9, 1, {5, 2, 0, 0}, 0, false},
        {"palette colour, a committed peg: dropped for a copy",
         Tragen::Palette5,
         10,
         2,
         {1, 2, 0, 0},
         4,
         false},
        {"palette colour, an empty other row: dropped",
         Tragen::Palette5,
         8,
         2,
         {1, 2, 0, 0},
         0,
         false},
        {"palette colour, between two cells: kept", Tragen::Palette5, 9, 0, {1, 2, 0, 0}, 5, false},
        {"lifted peg, empty cell: moved", Tragen::VonZelle1, 9, 3, {0, 2, 1, 0}, 0, false},
        {"lifted peg, a peg: swapped", Tragen::VonZelle1, 9, 2, {2, 1, 0, 0}, 0, false},
        {"lifted peg, its own cell: back home", Tragen::VonZelle1, 9, 1, {1, 2, 0, 0}, 0, false},
        {"lifted peg, an empty other row: removed",
         Tragen::VonZelle1,
         8,
         1,
         {0, 2, 0, 0},
         0,
         false},
        {"lifted peg, a committed peg: removed for a copy",
         Tragen::VonZelle1,
         10,
         3,
         {0, 2, 0, 0},
         5,
         false},
    };
    for (const Fall& f : faelle) {
        Ausgangslage();
        if (f.vorher == Tragen::Palette5) farbeNehmen(5);
        if (f.vorher == Tragen::VonZelle1) zelleKlicken(9, 1);
        if (f.p == 0) {
            klick(w->Brett_PB, SpalteX(*S, 2) - 2, zelle(9, 1).y);
        } else {
            zelleKlicken(f.r, f.p);
        }
        EXPECT_EQ(Lesen(*S, 9), f.reihe9) << f.name;
        EXPECT_EQ(Lesen(*S, 10), (Reihe{3, 4, 5, 6})) << f.name;
        EXPECT_EQ(Lesen(*S, 8), (Reihe{0, 0, 0, 0})) << f.name;
        EXPECT_EQ(S->Getragen.FarbeAmZeiger, f.getragen != 0) << f.name;
        if (f.getragen != 0) {
            EXPECT_EQ(S->Getragen.AktFarbe, f.getragen) << f.name;
            EXPECT_EQ(stift->BildHandle, &w->Brett) << f.name << ": the image follows the pointer";
        }
        EXPECT_EQ(S->Getragen.VomBrett, f.vomBrett) << f.name;
        if (f.vomBrett) {
            EXPECT_EQ(S->Getragen.VonSpalte, f.p) << f.name;
        }
        EXPECT_EQ(stift->BildHintergrund.has_value(), S->Getragen.FarbeAmZeiger) << f.name;
        brettZeigtTipps(f.name);
    }
}

TEST_F(Spielzug, LiftedPegSavesItsEmptiedCellAsBackground) {
    Ausgangslage();
    zelleKlicken(9, 2);
    ASSERT_TRUE(stift->BildHintergrund);
    const int mitte = 5 * S->Einstellungen.Fenster / 2;
    EXPECT_EQ(gfx::from_pixel(stift->BildHintergrund->at(mitte, mitte)), farbe::Flaeche);
}

TEST_F(Spielzug, NoGameNoBoardClicks) {
    Ausgangslage();
    S->SpielLaeuft = false;
    zelleKlicken(9, 1);
    zelleKlicken(10, 1);
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(Lesen(*S, 9), (Reihe{1, 2, 0, 0}));
}

TEST_F(Spielzug, CommitWithOneEmptyCellDoesNothing) {
    S->Einstellungen.SoundAn = true;
    audio->clear();
    Setzen(*S, 10, {1, 2, 3, 0});
    Auffrischen(w->Partie);
    klick(w->go, 10, 10);
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 10);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(S->Wertung[10][k], 0);
    EXPECT_EQ(markenmitte(10, 1), farbe::Flaeche) << "the marks area stays blank";
    EXPECT_EQ(plays(), 0);
}

TEST_F(Spielzug, CommitMovesUpAndShowsTheMarksAtOnce) {
    S->Einstellungen.SoundAn = false;
    CodeSetzen(*S, {1, 2, 3, 4});
    Setzen(*S, 10, {1, 3, 6, 6}); // one black, one white
    Auffrischen(w->Partie);
    const std::int32_t vorher = S->Punkte;
    klick(w->go, 10, 10);
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 9);
    EXPECT_LT(S->Punkte, vorher);
    EXPECT_EQ(w->Punkte.caption(), PunkteText(S->Punkte) + " ");
    EXPECT_EQ(markenmitte(10, 1), farbe::Schwarz);
    EXPECT_EQ(markenmitte(10, 2), farbe::Weiss);
    EXPECT_EQ(markenmitte(10, 3), farbe::Flaeche);
    EXPECT_EQ(pixel(w->Auswertung_PB, MarkeX(*S, 3), MarkeY(*S, 10) + S->Einstellungen.Fenster),
              farbe::Grau);
    EXPECT_TRUE(verdeckt(1)) << "the code stays covered";
}

TEST_F(Spielzug, AWinRevealsTheCodePlaysTheFanfareAndKeepsTheRow) {
    S->Einstellungen.SoundAn = true;
    audio->clear();
    CodeSetzen(*S, {1, 2, 3, 4});
    Setzen(*S, 10, {1, 2, 3, 4});
    Auffrischen(w->Partie);
    const std::int32_t voll = S->Punkte; // a fresh game shows its full score
    // The list's last entry is out of reach, so the win offers no entry (that has tests of its
    // own) and only the fanfare sounds.
    w->Highscoreliste[12].Score = std::numeric_limits<std::int32_t>::max();
    klick(w->go, 10, 10);
    w->Highscoreliste = Standardliste;
    EXPECT_FALSE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 10);
    EXPECT_EQ(S->Punkte, voll);
    EXPECT_EQ(w->Punkte.caption(), PunkteText(S->Punkte) + " ");
    ASSERT_EQ(plays(), 1);
    EXPECT_EQ(audio->events().back().image, w->Sounds.SoundDaten[2].data());
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(codemitte(p), stiftfarbe(S->Geheimcode[p])) << p;

    // The winning row's marks and the code survive any later repaint.
    Auffrischen(w->Partie);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(markenmitte(10, k), farbe::Schwarz) << k;
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(codemitte(p), stiftfarbe(S->Geheimcode[p])) << p;
}

TEST_F(Spielzug, MarksOfAWinHigherUpSurviveARepaint) {
    S->Einstellungen.SoundAn = false;
    w->Highscoreliste[12].Score = std::numeric_limits<std::int32_t>::max(); // no entry offered
    CodeSetzen(*S, {1, 2, 3, 4});
    for (int r = 10; r >= 8; --r) {
        Setzen(*S, r, {5, 5, 5, 1});
        w->Go_Klick();
    }
    Setzen(*S, 7, {1, 2, 3, 4});
    w->Go_Klick();
    ASSERT_FALSE(S->SpielLaeuft);
    ASSERT_EQ(S->AktReihe, 7);
    Auffrischen(w->Partie);
    for (int r = 7; r <= 10; ++r)
        EXPECT_EQ(markenmitte(r, 1), r == 7 ? farbe::Schwarz : farbe::Weiss) << r;
    EXPECT_EQ(markenmitte(7, 4), farbe::Schwarz);
    EXPECT_EQ(markenmitte(6, 1), farbe::Flaeche) << "rows above the win show nothing";
}

TEST_F(Spielzug, ALossShowsTheCodeAndNoPoints) {
    S->Einstellungen.SoundAn = true;
    audio->clear();
    CodeSetzen(*S, {1, 1, 1, 1});
    S->AktReihe = 1;
    Setzen(*S, 1, {2, 2, 2, 2}); // no mark at all, even in the last row
    klick(w->go, 10, 10);
    EXPECT_FALSE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 0);
    EXPECT_EQ(S->Punkte, 0);
    EXPECT_EQ(w->Punkte.caption(), "0 ");
    ASSERT_EQ(plays(), 1) << "sound 3 only, nothing for the loss";
    EXPECT_EQ(audio->events().back().image, w->Sounds.SoundDaten[3].data());
    EXPECT_EQ(codemitte(1), stiftfarbe(1));
}

TEST_F(Spielzug, GivingUpRevealsTheCodeDropsThePegAndKeepsTheScore) {
    Setzen(*S, 10, {1, 2, 0, 0});
    farbeNehmen(3);
    const std::string angezeigt = w->Punkte.caption();
    w->Spielabbrechen1Click();
    run();
    EXPECT_FALSE(S->SpielLaeuft);
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger);
    EXPECT_FALSE(stift->BildHintergrund);
    EXPECT_EQ(w->Punkte.caption(), angezeigt);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(codemitte(p), stiftfarbe(S->Geheimcode[p])) << p;
    Auffrischen(w->Partie);
    EXPECT_EQ(zellmitte(10, 1), stiftfarbe(1)) << "the half-filled row keeps its pegs";
    EXPECT_EQ(markenmitte(10, 1), farbe::Flaeche) << "and shows no marks";
    const auto code = S->Geheimcode;
    w->Spielabbrechen1Click(); // after the end: nothing
    EXPECT_EQ(S->Geheimcode, code);
}

// The end of a game asks for a name only after a win above entry 12.
TEST_F(Spielzug, OnlyAWinAboveEntry12Enters) {
    S->Einstellungen.SoundAn = false;
    antworten([this](const ui::Form& f) {
        if (&f == &programm->HS_Ein_Win) tippen("Neu");
        session.display().key(ui::keys::Return);
    });
    struct Fall {
        const char* was;
        bool gewonnen;
        std::int32_t ueber_12;
        bool eingetragen;
    };
    const Fall faelle[] = {
        {"a win equal to entry 12", true, 0, false},
        {"a win below entry 12", true, -1, false},
        {"a win one above entry 12", true, 1, true},
        {"a game ended above entry 12", false, 1000, false},
    };
    for (const Fall& f : faelle) {
        for (int k = 1; k <= 11; ++k) w->Highscoreliste[k].Score = 100 * (13 - k);
        w->Highscoreliste[12].Score = 3;
        geoeffnet.clear();
        fs::remove(daten.pfad() / "DNKHIGH.DAT");
        S->SpielLaeuft = true;
        S->Punkte = 3 + f.ueber_12;
        w->SpielEnde(f.gewonnen);
        EXPECT_EQ(oeffnungen(&programm->HS_Ein_Win), f.eingetragen ? 1 : 0) << f.was;
        EXPECT_EQ(w->Highscoreliste[12].Score, f.eingetragen ? S->Punkte : 3) << f.was;
        EXPECT_EQ(daten.gibt("DNKHIGH.DAT"), f.eingetragen) << f.was;
    }
}

TEST_F(Spielzug, NewGameKeepsTheCarriedPegOnTop) {
    farbeNehmen(2);
    bewegen(*w, 10, 200);
    klick(w->Neu, 10, 10); // the pointer over a button leaves the image where it was
    EXPECT_TRUE(S->SpielLaeuft);
    EXPECT_EQ(S->AktReihe, 10);
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(stift->BildHandle, w);
    EXPECT_EQ(pixel(*w, 10, 200), stiftfarbe(2));
}

TEST_F(Spielzug, PaletteTakesColoursAndOpensTheDialogForTheCarriedOne) {
    std::optional<Farbwert> antwort = 0x123456;
    int farbdialoge = 0;
    Farbwert voreingestellt = 0;
    w->Partie.Ansicht.Farbdialog = [&](Farbwert f) {
        ++farbdialoge;
        voreingestellt = f;
        return antwort;
    };
    farbeNehmen(2);
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(S->Getragen.AktFarbe, 2);
    EXPECT_EQ(stift->BildHandle, &w->Auswahl);
    farbeNehmen(3); // another colour: dropped and taken
    EXPECT_EQ(S->Getragen.AktFarbe, 3);
    EXPECT_EQ(farbdialoge, 0);
    farbeNehmen(3); // the carried colour: the dialog
    EXPECT_EQ(farbdialoge, 1);
    EXPECT_EQ(voreingestellt, Standardfarben[2]);
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(S->Einstellungen.Farbtabelle[3], 0x123456);

    // The strip right of the fourth column takes the fourth colour; a place above Farben and
    // the line below the third do nothing.
    klick(w->Auswahl_PB, 24 * S->Einstellungen.Fenster + 1, 2 * S->Einstellungen.Fenster);
    EXPECT_EQ(S->Getragen.AktFarbe, 4);
    w->StiftWeglegen();
    klick(w->Auswahl_PB, (6 * 2 + 3) * S->Einstellungen.Fenster,
          (6 + 3) * S->Einstellungen.Fenster); // colour 7 of 6
    klick(w->Auswahl_PB, 3 * S->Einstellungen.Fenster, 18 * S->Einstellungen.Fenster + 1);
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(farbdialoge, 1);
}

TEST_F(Spielzug, ARedefinedColourRecoloursPaletteBoardAndRevealedCode) {
    std::optional<Farbwert> antwort;
    w->Partie.Ansicht.Farbdialog = [&](Farbwert) { return antwort; };
    CodeSetzen(*S, {3, 1, 3, 2});
    Setzen(*S, 10, {3, 3, 1, 0});
    w->Spielabbrechen1Click();
    // Cancelled: nothing changes.
    farbeNehmen(3);
    EXPECT_EQ(S->Einstellungen.Farbtabelle[3], Standardfarben[2]);
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger) << "outside a game a colour is never taken";
    // Confirmed: every peg of index 3 shows the new colour.
    antwort = 0x4080C0;
    farbeNehmen(3);
    const gfx::Color neu = 0x4080C0;
    const int mitte = 5 * S->Einstellungen.Fenster / 2;
    EXPECT_EQ(pixel(w->Auswahl_PB, 13 * S->Einstellungen.Fenster + mitte,
                    S->Einstellungen.Fenster + mitte),
              neu);
    EXPECT_EQ(zellmitte(10, 1), neu);
    EXPECT_EQ(zellmitte(10, 2), neu);
    EXPECT_EQ(zellmitte(10, 3), stiftfarbe(1));
    EXPECT_EQ(codemitte(1), neu);
    EXPECT_EQ(codemitte(3), neu);
    EXPECT_EQ(codemitte(4), stiftfarbe(2));
}

// A finger's tap just beside a palette colour takes it, and a tap in the gap beside a cell of
// the current row puts the peg there, shown and said as for a click; the mouse's click at the
// same places hits nothing.
TEST_F(Spielzug, ATapInAGapCountsForTheNearestWhereAClickHitsNothing) {
    Ausgangslage();
    const int u = S->Einstellungen.Fenster;
    // Right of colour 6, where a click's square is that of colour 7, which is not in play.
    const ui::Point zwischenFarben = w->Auswahl_PB.client_to_screen({12 * u + u / 2, 9 * u});
    // Between cells 3 and 4 of row 9, nearer to 3; and 1u above the row.
    const ui::Point zwischenZellen =
        w->Brett_PB.client_to_screen({SpalteX(*S, 4) - u + 1, ReiheY(*S, 9) - u / 2});

    session.display().click(zwischenFarben);
    run();
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger) << "a click between colours takes none";
    session.display().tap(zwischenFarben);
    run();
    ASSERT_TRUE(S->Getragen.FarbeAmZeiger);
    EXPECT_EQ(S->Getragen.AktFarbe, 6);

    session.display().click(zwischenZellen);
    run();
    EXPECT_EQ(Lesen(*S, 9), (Reihe{1, 2, 0, 0})) << "a click between cells puts nothing";
    EXPECT_TRUE(S->Getragen.FarbeAmZeiger);
    session.display().tap(zwischenZellen);
    run();
    EXPECT_EQ(Lesen(*S, 9), (Reihe{1, 2, 6, 0}));
    EXPECT_FALSE(S->Getragen.FarbeAmZeiger);
    brettZeigtTipps("after the tap");
    EXPECT_EQ(session.display().announced().back(), "Reihe 2, Platz 3: türkis gesetzt.");
}

} // namespace
} // namespace dnk::test
