// The play by keys on the game's value alone: sequences of keys and what they leave on the
// board, and every board click played by keys instead.

#include "game/model/tasten.h"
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
using test::Weg;

// A key sequence written one character a key: digits, "<" ">" "^" "v" for the arrows, " " for
// Space, "x" for Delete, "+" and "-", "F" for F2.
Taste TasteFuer(char z) {
    using A = Tastenart;
    switch (z) {
    case '<':
        return {A::Links};
    case '>':
        return {A::Rechts};
    case '^':
        return {A::Hoch};
    case 'v':
        return {A::Runter};
    case ' ':
        return {A::Leertaste};
    case 'x':
        return {A::Entfernen};
    case '+':
        return {A::Plus};
    case '-':
        return {A::Minus};
    case 'F':
        return {A::Farbdialog};
    default:
        return {A::Ziffer, z - '0'};
    }
}

class Tasten_ : public test::ModellTest {
  protected:
    // As for the clicks: row 10 committed, row 9 the current one with red and blue in its first
    // two places, nothing carried, the cursor hidden.
    Tasten_() {
        SpielBeginnen(S);
        test::Ausgangsstellung(S);
        Anfang = S;
    }
    // The keys one after the other; the last one's move.
    Zug spielen(const std::string& folge) {
        Zug zug;
        for (char z : folge) zug = TasteDruecken(S, C, TasteFuer(z));
        return zug;
    }

    Spielstand Anfang;
    Cursor C;
};

TEST_F(Tasten_, KeySequences) {
    using Z = Zugart;
    struct Fall {
        const char* folge;
        Reihe reihe9;
        Zelle cursor;
        Zugart letzter;
        int getragen = 0; // nothing carried afterwards
        bool vomBrett = false;
        int farbe = 0; // the colour a FarbeBestimmen names
    } faelle[] = {
        // Digits put a colour and move on; the first key shows the cursor at the row's start.
        {"3", {3, 2, 0, 0}, {9, 2}, Z::Gesetzt},
        {"3456", {3, 4, 5, 6}, {9, 4}, Z::Gesetzt},
        {"7", {1, 2, 0, 0}, {9, 1}, Z::Nichts},
        {">>4", {1, 2, 4, 0}, {9, 4}, Z::Gesetzt},
        {"0", {0, 2, 0, 0}, {9, 1}, Z::Geleert},
        {">x", {1, 0, 0, 0}, {9, 2}, Z::Geleert},
        {">>x", {1, 2, 0, 0}, {9, 3}, Z::Nichts},
        // The arrows stop at the board's edges.
        {"<", {1, 2, 0, 0}, {9, 1}, Z::Nichts},
        {">>>>>", {1, 2, 0, 0}, {9, 4}, Z::Nichts},
        {"vvv", {1, 2, 0, 0}, {10, 1}, Z::Nichts},
        {"^^^^^^^^^^^", {1, 2, 0, 0}, {1, 1}, Z::Nichts},
        // Plus and minus step through the six colours and around.
        {"+", {2, 2, 0, 0}, {9, 1}, Z::Gesetzt},
        {"-", {6, 2, 0, 0}, {9, 1}, Z::Gesetzt},
        {"++++++", {1, 2, 0, 0}, {9, 1}, Z::Gesetzt},
        {">>+", {1, 2, 1, 0}, {9, 3}, Z::Gesetzt},
        {">>-", {1, 2, 6, 0}, {9, 3}, Z::Gesetzt},
        // Other rows are not changed by keys.
        {"v3", {1, 2, 0, 0}, {10, 1}, Z::Nichts},
        {"^x+", {1, 2, 0, 0}, {8, 1}, Z::Nichts},
        // Space is a click: a copy, put down; a peg lifted, moved, swapped, put back.
        {"v ", {1, 2, 0, 0}, {10, 1}, Z::Kopiert, 3},
        {"v ^>> ", {1, 2, 3, 0}, {9, 3}, Z::Gesetzt},
        {" ", {0, 2, 0, 0}, {9, 1}, Z::Aufgenommen, 1, true},
        {" >> ", {0, 2, 1, 0}, {9, 3}, Z::Getauscht},
        {" > ", {2, 1, 0, 0}, {9, 2}, Z::Getauscht},
        {"  ", {1, 2, 0, 0}, {9, 1}, Z::Getauscht},
        {" ^ ", {0, 2, 0, 0}, {8, 1}, Z::Abgelegt},
        // A colour typed in gives up a carried peg; Delete leaves it carried.
        {" >5", {0, 5, 0, 0}, {9, 3}, Z::Gesetzt},
        {" >+", {0, 3, 0, 0}, {9, 2}, Z::Gesetzt},
        {" >x", {0, 0, 0, 0}, {9, 2}, Z::Geleert, 1, true},
        // F2: the cell's colour, or colour 1, to be redefined; a carried peg is given up.
        {">F", {1, 2, 0, 0}, {9, 2}, Z::FarbeBestimmen, 0, false, 2},
        {">>F", {1, 2, 0, 0}, {9, 3}, Z::FarbeBestimmen, 0, false, 1},
        {"vF", {1, 2, 0, 0}, {10, 1}, Z::FarbeBestimmen, 0, false, 3},
        {" F", {0, 2, 0, 0}, {9, 1}, Z::FarbeBestimmen, 0, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "keys \"" << f.folge << "\"");
        S = Anfang;
        C = {};
        const Spielstand vorher = S;

        const Zug zug = spielen(f.folge);
        EXPECT_EQ(zug.Art, f.letzter);
        EXPECT_EQ(zug.Farbe, f.farbe);
        EXPECT_EQ(Lesen(S, 9), f.reihe9);
        EXPECT_TRUE(C.Sichtbar);
        EXPECT_EQ(C.Ort, f.cursor);
        for (int r = 1; r <= 30; ++r) {
            if (r == 9) continue;
            EXPECT_EQ(S.Tipps[r], vorher.Tipps[r]) << "row " << r;
        }
        EXPECT_EQ(S.Wertung, vorher.Wertung);
        EXPECT_EQ(S.AktReihe, 9);
        EXPECT_EQ(S.Getragen.FarbeAmZeiger, f.getragen != 0);
        if (f.getragen != 0) {
            EXPECT_EQ(S.Getragen.AktFarbe, f.getragen);
        }
        EXPECT_EQ(S.Getragen.VomBrett, f.vomBrett);
    }
}

enum class Tragen { Nichts, Farbe5, VonZelle1 };

// Each row of the board-click table (a click between cells aside, which keys cannot make):
// the same game value by keys as by clicks. Colour 5 is carried as a copy of the committed
// peg 10,3, since the palette has no key.
TEST_F(Tasten_, EveryBoardClickByKeys) {
    const Tragen vorher[] = {Tragen::Nichts, Tragen::Farbe5, Tragen::VonZelle1};
    const Zelle ziele[] = {{9, 1}, {9, 2}, {9, 3}, {10, 1}, {10, 2}, {8, 1}, {8, 2}};
    for (Tragen t : vorher)
        for (Zelle ziel : ziele) {
            SCOPED_TRACE(testing::Message()
                         << "carried " << static_cast<int>(t) << ", cell " << ziel);
            S = Anfang;
            if (t == Tragen::Farbe5) Klicken(S, Palettenfarbe{5});
            if (t == Tragen::VonZelle1) Klicken(S, Zelle{9, 1});
            const Zug perKlick = Klicken(S, ziel);
            const Spielstand geklickt = S;

            S = Anfang;
            C = {};
            std::string folge = t == Tragen::Farbe5 ? "v>> " : t == Tragen::VonZelle1 ? " " : "";
            const Zelle start = t == Tragen::Farbe5 ? Zelle{10, 3} : Zelle{9, 1};
            const Zug perTaste = spielen(folge + Weg(start, ziel) + " ");

            EXPECT_EQ(perTaste, perKlick);
            EXPECT_EQ(S, geklickt);
        }
}

// Without a game the keys move the cursor and name a colour for the dialog, and change nothing.
TEST_F(Tasten_, NoGameNoChange) {
    S.SpielLaeuft = false;
    const Spielstand vorher = S;
    for (const char* folge : {"3", "0", "x", "+", "-", " ", "v ", ">4"}) {
        EXPECT_EQ(spielen(folge).Art, Zugart::Nichts) << folge;
        EXPECT_EQ(S, vorher) << folge;
    }
    EXPECT_EQ(spielen("^^F").Farbe, 1);
    EXPECT_EQ(S, vorher);
}

TEST_F(Tasten_, TheCursorStartsAtTheCurrentRowAndRow1OnceLost) {
    C = {true, {3, 4}};
    CursorZurReihe(C, S);
    EXPECT_EQ(C, (Cursor{true, {9, 1}}));
    S.AktReihe = 0;
    CursorZurReihe(C, S);
    EXPECT_EQ(C.Ort, (Zelle{1, 1}));
    // Shown by its first key, the cursor starts there too and the key acts from there.
    C = {false, {5, 3}};
    S.AktReihe = 9;
    spielen(">");
    EXPECT_EQ(C, (Cursor{true, {9, 2}}));
}

} // namespace
} // namespace dnk
