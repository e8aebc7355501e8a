#pragma once
// The play by keys: a cursor on the board, and what each key of the board does with it. Space
// on a cell is the click there; the keys without a click (a colour typed in, a cell emptied, a
// colour stepped on) are moves of their own on the same value.

#include "game/model/zug.h"

namespace dnk {

// The cell the keys act on. Hidden until a key of the board is used; then it stands on a cell
// of the board, the current row's unless the arrows took it elsewhere.
struct Cursor {
    bool Sichtbar = false;
    Zelle Ort{};
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

enum class Tastenart {
    Ziffer,     // 1 to 9 puts that colour into the cell and moves on; 0 empties it
    Links,      // along the cursor's row
    Rechts,     //
    Hoch,       // to the same position of the row above or below
    Runter,     //
    Leertaste,  // the click on the cursor's cell
    Entfernen,  // empties the cell
    Plus,       // steps the cell's colour on through the palette, or back
    Minus,      //
    Farbdialog, // the colour of the cell (or colour 1) is to be redefined
};

struct Taste {
    Tastenart Art = Tastenart::Leertaste;
    int Ziffer = 0; // for Tastenart::Ziffer
};

// One key of the board. A hidden cursor first appears at the first cell of the current row; the
// key then acts as it says. A peg carried before is given up where a colour is put in, as taking
// a palette colour gives it up; Space puts it down or swaps it as the click does.
Zug TasteDruecken(Spielstand& s, Cursor& c, Taste t);

// The first cell of the current row (of row 1 once a game is lost), where the cursor goes at
// the start of a game and after each commit.
void CursorZurReihe(Cursor& c, const Spielstand& s);

} // namespace dnk
