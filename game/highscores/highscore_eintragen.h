#pragma once
// A new entry of the high-score list after a win.

#include "game/highscores/highscoreliste.h"
#include "game/model/spielstand.h"
#include "game/sound/soundbank.h"

namespace dnk {

// After a win with Punkte above entry 12: sound 4, the name, the list shown, then saved.
void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s);

} // namespace dnk
