// The main window's play by keys on a headless screen: the keys as a keyboard sends them, what
// the board then shows, and a whole game from "Neues Spiel" to the high-score list.

#include "game/board/geometrie.h"
#include "game/board/neuzeichnen.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "tests/game/programm_fixture.h"
#include "tests/game/stellung.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace dnk::test {
namespace {

class Tastatur : public LaufendesProgramm {
  protected:
    // Row 10 committed, row 9 the current one with red and blue in its first two places, the
    // cursor hidden, no high-score entry within reach.
    void Ausgangslage() {
        w->StiftWeglegen();
        S->Getragen = {};
        w->Partie.Tastencursor = {};
        S->Einstellungen.SoundAn = false;
        Ausgangsstellung(*S);
        w->Highscoreliste[12].Score = std::numeric_limits<std::int32_t>::max();
        Auffrischen(w->Partie);
    }
    // Keys as a keyboard sends them, one character a key: digits, "+" and "-" go down and are
    // typed; "<" ">" "^" "v" the arrows, " " Space, "x" Delete, "F" F2, "E" Enter, "Q" Escape,
    // "T" Tab, "R" and "L" F3 and F4.
    void eingeben(const std::string& folge) {
        auto& d = session.display();
        for (char z : folge) {
            switch (z) {
            case '<':
                d.key(ui::keys::Left);
                break;
            case '>':
                d.key(ui::keys::Right);
                break;
            case '^':
                d.key(ui::keys::Up);
                break;
            case 'v':
                d.key(ui::keys::Down);
                break;
            case ' ':
                d.key_down(ui::keys::Space);
                d.text(" ");
                d.key_up(ui::keys::Space);
                break;
            case 'x':
                d.key(ui::keys::Delete);
                break;
            case 'F':
                d.key(ui::keys::F2);
                break;
            case 'E':
                d.key(ui::keys::Return);
                break;
            case 'Q':
                d.key(ui::keys::Escape);
                break;
            case 'T':
                d.key(ui::keys::Tab);
                break;
            case 'R':
                d.key(ui::keys::F3);
                break;
            case 'L':
                d.key(ui::keys::F4);
                break;
            case '+':
            case '-':
                d.key(ui::keys::Shift);
                d.text(std::string(1, z));
                break;
            default:
                d.key_down(z);
                d.text(std::string(1, z));
                d.key_up(z);
            }
        }
        run();
    }
    // Whether the dotted cursor frame runs along the top of cell (r, p): its corner pixel and
    // the one beside it.
    bool cursorBei(int r, int p) {
        const int x = SpalteX(*S, p) - 1, y = ReiheY(*S, r) - 1;
        return pixel(w->Brett_PB, x, y) == farbe::Schwarz &&
               pixel(w->Brett_PB, x + 1, y) == farbe::Flaeche;
    }
    // The whole window with the carried peg's image taken off for the look.
    std::vector<gfx::Pixel> fensterbild() {
        const bool getragen = S->Getragen.FarbeAmZeiger;
        if (getragen) stift->StiftVerbergen();
        std::vector<gfx::Pixel> bildpunkte = bild().pixels();
        if (getragen) stift->StiftZeigen();
        return bildpunkte;
    }
    const std::vector<std::string>& gesagt() { return session.display().announced(); }
};

enum class Tragen { Nichts, Farbe5, VonZelle1 };

// Each row of the board-click table by keys, the cursor shown by an arrow that cannot move it
// and hidden again with Escape: the same game and the same window, pixel for pixel, as by the
// mouse. Colour 5 is carried as a copy of the committed peg 10,3.
TEST_F(Tastatur, EveryBoardClickByKeysShowsTheSameWindow) {
    const Tragen vorher[] = {Tragen::Nichts, Tragen::Farbe5, Tragen::VonZelle1};
    const Zelle ziele[] = {{9, 1}, {9, 2}, {9, 3}, {10, 1}, {10, 2}, {8, 1}, {8, 2}};
    for (Tragen t : vorher)
        for (Zelle ziel : ziele) {
            SCOPED_TRACE(testing::Message() << "carried " << static_cast<int>(t) << ", cell "
                                            << ziel.Reihe << "," << ziel.Spalte);
            Ausgangslage();
            if (t == Tragen::Farbe5) farbeNehmen(5);
            if (t == Tragen::VonZelle1) zelleKlicken(9, 1);
            zelleKlicken(ziel.Reihe, ziel.Spalte);
            const Spielstand geklickt = *S;
            const std::vector<gfx::Pixel> mausbild = fensterbild();

            Ausgangslage();
            const std::string vorweg = t == Tragen::Farbe5      ? "v>> "
                                       : t == Tragen::VonZelle1 ? " "
                                                                : "";
            const Zelle start = t == Tragen::Farbe5 ? Zelle{10, 3} : Zelle{9, 1};
            eingeben("<" + vorweg + Weg(start, ziel) + " Q");
            EXPECT_EQ(*S, geklickt);
            EXPECT_TRUE(fensterbild() == mausbild) << "the window differs from the mouse's";
        }
}

// Key sequences: the row, where the cursor is drawn, and a carried peg's image hanging at the
// top right of its cell.
TEST_F(Tastatur, KeySequencesOnTheBoard) {
    struct Fall {
        const char* folge;
        Reihe reihe9;
        Zelle cursor;
        std::uint8_t getragen = 0;
    } faelle[] = {
        {"3", {3, 2, 0, 0}, {9, 2}},      {"3456", {3, 4, 5, 6}, {9, 4}},
        {">>+", {1, 2, 1, 0}, {9, 3}},    {"-", {6, 2, 0, 0}, {9, 1}},
        {">x", {1, 0, 0, 0}, {9, 2}},     {"0", {0, 2, 0, 0}, {9, 1}},
        {"< >> ", {0, 2, 1, 0}, {9, 3}},  {"< >", {0, 2, 0, 0}, {9, 2}, 1},
        {"v ", {1, 2, 0, 0}, {10, 1}, 3}, {"v >^", {1, 2, 0, 0}, {9, 2}, 3},
        {"^^3", {1, 2, 0, 0}, {7, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "keys \"" << f.folge << "\"");
        Ausgangslage();
        eingeben(f.folge);
        EXPECT_EQ(Lesen(*S, 9), f.reihe9);
        EXPECT_EQ(w->Partie.Tastencursor, (Cursor{true, f.cursor}));
        EXPECT_EQ(S->Getragen.FarbeAmZeiger, f.getragen != 0);
        if (f.getragen != 0) {
            EXPECT_EQ(S->Getragen.AktFarbe, f.getragen);
            EXPECT_EQ(stift->BildHandle, &w->Brett);
            EXPECT_EQ(stift->BildX, SpalteX(*S, f.cursor.Spalte) + 3 * S->Einstellungen.Fenster);
            EXPECT_EQ(stift->BildY, ReiheY(*S, f.cursor.Reihe) - S->Einstellungen.Fenster);
            stift->StiftVerbergen();
        }
        for (int r = 7; r <= 10; ++r)
            for (int p = 1; p <= 4; ++p) {
                const bool hier = f.cursor == Zelle{r, p};
                EXPECT_EQ(cursorBei(r, p), hier) << "the cursor at " << r << "," << p;
                if (r >= 8) {
                    EXPECT_EQ(zellmitte(r, p), stiftfarbe(S->Tipps[r][p])) << r << "," << p;
                }
            }
        if (f.getragen != 0) stift->StiftZeigen();
    }
}

// Enter commits whichever button has the focus. Space and Escape stay the buttons' until a key
// of the board shows the cursor; Escape or a click on the board hides it again.
TEST_F(Tastatur, EnterSpaceAndEscapeWithTheFocusOnNeuesSpiel) {
    Ausgangslage();
    eingeben("T");
    ASSERT_TRUE(w->Neu.focused());
    CodeSetzen(*S, {6, 6, 6, 6});
    Setzen(*S, 9, {1, 2, 3, 4});
    eingeben("E");
    EXPECT_EQ(S->AktReihe, 8) << "committed, not a new game";
    EXPECT_EQ(Lesen(*S, 9), (Reihe{1, 2, 3, 4}));

    eingeben(" ");
    EXPECT_EQ(S->AktReihe, S->Einstellungen.Reihen) << "Space pressed the button";
    EXPECT_FALSE(w->Partie.Tastencursor.Sichtbar);

    eingeben("5 ");
    EXPECT_EQ(S->Tipps[10][1], 5);
    EXPECT_EQ(S->AktReihe, S->Einstellungen.Reihen) << "Space was the board's";
    EXPECT_TRUE(cursorBei(10, 2));
    eingeben("Q");
    EXPECT_FALSE(cursorBei(10, 2));
    eingeben(" ");
    EXPECT_EQ(S->Tipps[10][1], 0) << "Space was the button's again";

    eingeben(">");
    ASSERT_TRUE(cursorBei(10, 2));
    zelleKlicken(9, 1);
    EXPECT_FALSE(w->Partie.Tastencursor.Sichtbar);
    EXPECT_FALSE(cursorBei(10, 2));
}

// A commit takes the cursor to the start of the next row, and says what the row got.
TEST_F(Tastatur, ACommitMovesTheCursorAndIsSaidAloud) {
    Ausgangslage();
    CodeSetzen(*S, {1, 2, 3, 4});
    eingeben("1326E");
    EXPECT_EQ(S->AktReihe, 8);
    EXPECT_EQ(w->Partie.Tastencursor, (Cursor{true, {8, 1}}));
    EXPECT_TRUE(cursorBei(8, 1));
    EXPECT_FALSE(cursorBei(9, 4));
    ASSERT_FALSE(gesagt().empty());
    EXPECT_EQ(gesagt().back(), "Reihe 2: 1 schwarz, 2 weiß.");

    eingeben("1234E");
    EXPECT_FALSE(S->SpielLaeuft);
    EXPECT_EQ(gesagt().back(), "Reihe 3: 4 schwarz. Gewonnen mit 672 Punkten.");
    EXPECT_TRUE(cursorBei(8, 1)) << "a won game keeps its row";

    w->NeuesSpiel1Click();
    EXPECT_TRUE(cursorBei(10, 1));
    EXPECT_FALSE(cursorBei(8, 1));
    CodeSetzen(*S, {1, 1, 2, 2});
    w->Spielabbrechen1Click();
    EXPECT_EQ(gesagt().back(), "Spiel abgebrochen. Der Code war: rot, rot, blau, blau.");
}

// Each key says what it did for a screen reader: the cursor's cell as the cursor moves or shows
// (again at the row's end, where it cannot move), a colour typed in with the cell it moved on
// to, a peg lifted; F3 reads the current row back, F4 the last committed one with its marks.
TEST_F(Tastatur, EveryKeySaysWhatItDidAndF3AndF4ReadTheRowsBack) {
    struct Fall {
        const char* folge;
        std::vector<std::string> gesagt;
    } faelle[] = {
        {"<<", {"Reihe 2, Platz 1: rot.", "Reihe 2, Platz 1: rot."}},
        {">", {"Reihe 2, Platz 2: blau."}},
        {"5", {"Reihe 2, Platz 1: magenta gesetzt. Reihe 2, Platz 2: blau."}},
        {"^v", {"Reihe 3, Platz 1: leer.", "Reihe 2, Platz 1: rot."}},
        {"v ", {"Reihe 1, Platz 1: grün.", "Kopie von grün genommen."}},
        {"> ", {"Reihe 2, Platz 2: blau.", "Reihe 2, Platz 2: blau aufgenommen."}},
        {"R", {"Reihe 2: rot, blau, leer, leer."}},
        {"L", {"Reihe 1: grün, gelb, magenta, türkis; 1 weiß."}},
        {"E", {"Reihe 2 ist noch nicht voll."}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.folge);
        Ausgangslage();
        const std::size_t vorher = gesagt().size();
        eingeben(f.folge);
        EXPECT_EQ(std::vector<std::string>(gesagt().begin() + static_cast<std::ptrdiff_t>(vorher),
                                           gesagt().end()),
                  f.gesagt);
    }
}

TEST_F(Tastatur, F2OpensTheColourDialogForTheCellsColour) {
    Ausgangslage();
    std::vector<Farbwert> voreingestellt;
    w->Partie.Ansicht.Farbdialog = [&](Farbwert f) -> std::optional<Farbwert> {
        voreingestellt.push_back(f);
        return 0x4080C0;
    };
    eingeben(">>F");
    eingeben("<F");
    EXPECT_EQ(voreingestellt, (std::vector<Farbwert>{Standardfarben[0], Standardfarben[1]}));
    EXPECT_EQ(S->Einstellungen.Farbtabelle[2], 0x4080C0);
    EXPECT_EQ(zellmitte(9, 2), 0x4080C0);
    EXPECT_TRUE(cursorBei(9, 2)) << "the repaint keeps the cursor";
}

// A whole game by keys alone: "Neues Spiel" by its letter, the code typed in and committed, the
// name entered and the list closed.
TEST_F(Tastatur, AWholeGameByKeysFromNeuesSpielToTheHighScoreList) {
    S->Einstellungen.SoundAn = false;
    session.display().key('N', ui::shift::Alt);
    run();
    std::string code;
    for (int p = 1; p <= S->Einstellungen.Spalten; ++p)
        code += static_cast<char>('0' + S->Geheimcode[p]);
    bool gefragt = false;
    antworten([&](const ui::Form& f) {
        if (&f == &programm->HS_Ein_Win && !gefragt) {
            gefragt = true;
            tippen("Tasten");
        }
        session.display().key(ui::keys::Return);
    });
    eingeben(code + "E");
    EXPECT_FALSE(S->SpielLaeuft);
    EXPECT_EQ(oeffnungen(&programm->HS_Ein_Win), 1);
    EXPECT_EQ(oeffnungen(&programm->HighScoreWin), 1);
    EXPECT_EQ(w->Highscoreliste[1].Name, "Tasten");
    EXPECT_NE(std::find(gesagt().begin(), gesagt().end(),
                        "Reihe 1: 4 schwarz. Gewonnen mit 756 Punkten."),
              gesagt().end());
    EXPECT_EQ(gesagt().back().rfind("Highscore: Die Genies, 1. Tasten, 756, 2. ", 0), 0u)
        << "the list said as it opens: " << gesagt().back();
}

} // namespace
} // namespace dnk::test
