#pragma once
// The game on the board: its model, the peg carried over it and the main window's controls it
// is shown on. The main window owns one; the board's routines get it as their first argument.

#include "game/board/hauptfenster.h"
#include "game/board/stift.h"
#include "game/model/spielstand.h"

namespace dnk {

struct Spiel {
    Spielstand Stand;
    Stift Zeigerstift{Stand};
    Spielfenster Hauptfenster;
    // Set while Anordnen runs: the size changes it makes itself are not taken as drags.
    bool InAnordnung = false;
};

} // namespace dnk
