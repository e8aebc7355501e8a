#pragma once
// The game on the board: its model with the peg carried over it, that peg's image, and the view
// it is shown in. The main window owns one; the board's routines get it as their first
// argument.

#include "game/board/spielansicht.h"
#include "game/board/stift.h"
#include "game/model/spielstand.h"
#include "game/model/tasten.h"

namespace dnk {

struct Spiel {
    Spielstand Stand;
    Stift Zeigerstift{Stand};
    // Where the keys act on the board, a part of the view rather than of the game.
    Cursor Tastencursor;
    Spielansicht Ansicht;
    // Set while Anordnen runs: the size changes it makes itself are not taken as drags.
    bool InAnordnung = false;
};

} // namespace dnk
