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

// After a win with Punkte above entry 12: sound 4, the name, the list shown, then saved.
void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s,
                        const Eintragsdialoge& dialoge);

} // namespace dnk
