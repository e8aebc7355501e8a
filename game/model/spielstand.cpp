#include "game/model/spielstand.h"

#include "game/model/geheimcode.h"
#include "game/model/punkte.h"

namespace dnk {

void SpielBeginnen(Spielstand& s) {
    s.SpielLaeuft = true;
    s.AktReihe = s.Einstellungen.Reihen;
    CodeZiehen(s);
    // Only the corner in use is cleared; nothing reads the cells beyond it.
    for (int r = 1; r <= s.Einstellungen.Reihen; ++r) {
        for (int p = 1; p <= s.Einstellungen.Spalten; ++p) {
            s.Tipps[r][p] = 0;
            s.Wertung[r][p] = 0;
        }
    }
    PunkteBerechnen(s);
}

} // namespace dnk
