#pragma once
// A new entry of the high-score list after a win.

#include "game/dialogs/Dnkfehlr.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/spielstand.h"
#include "game/sound/soundbank.h"

namespace dnk {

// The dialogs a new entry shows: the name entry, the list, and the notice of a failed save.
struct Eintragsdialoge {
    THS_Ein_Win& HS_Ein_Win;
    THighScoreWin& HighScoreWin;
    TFehlerWin& FehlerWin;
};

// After a win with Punkte above entry 12: sound 4, the name, the entry saved, the list shown.
void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s,
                        const Eintragsdialoge& dialoge);

// Puts score `p` with `name` into the list as DNKHIGH.DAT holds it now, and writes the file,
// under the file's lock: another game running at once may have entered a result since this one
// read the list. Where the file cannot be read, the list in memory is taken. A score for which
// the list holds no place any more changes nothing. False when the file could not be written.
bool HighscoreAbgleichenUndSpeichern(HighscoreTabelle& Highscoreliste, std::int32_t p,
                                     const std::string& name);

} // namespace dnk
