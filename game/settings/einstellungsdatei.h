#pragma once
// DENKOMAX.CFG where the player's files lie: read once at start, written on request.

#include "game/model/einstellungen.h"

namespace dnk {

class TFehlerWin;

// The settings from the file, or the built-in ones when the file is missing, unreadable, of
// another kind, saved at another screen size, or holding values the game cannot use; the step
// lowered to the largest that fits the screen.
Einstellungen EinstellungenLaden();

// Writes the settings `e` with the present screen size (a step below 3 as 3, the default
// palette in place of one with duplicate colours); a failure shows the save-error notice of
// kind 2 in `notiz`. The settings in memory stay as they are.
void EinstellungenSpeichern(const Einstellungen& e, TFehlerWin& notiz);

} // namespace dnk
