#pragma once
// A new entry of the high-score list after a win.

#include "game/highscores/highscoreliste.h"
#include "game/model/spielstand.h"
#include "game/sound/soundbank.h"

namespace dnk {

// After a win with Punkte above entry 12: sound 4, the name, the entry saved, the list shown.
void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s);

// Puts score `p` with `name` into the list as DNKHIGH.DAT holds it now, and writes the file,
// under the file's lock: another game running at once may have entered a result since this one
// read the list. Where the file cannot be read, the list in memory is taken. A score for which
// the list holds no place any more changes nothing. False when the file could not be written.
bool HighscoreAbgleichenUndSpeichern(HighscoreTabelle& Highscoreliste, std::int32_t p,
                                     const std::string& name);

} // namespace dnk
