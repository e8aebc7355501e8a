#include "game/model/spielstand.h"

#include "game/model/geheimcode.h"
#include "game/model/punkte.h"

namespace dnk {

void StandardfarbenSetzen(Spielstand& s) {
    for (int i = 1; i <= AnzahlFarben; ++i) s.Farbtabelle[i] = Standardfarben[i - 1];
}

void Standardeinstellungen(Spielstand& s) {
    s.Farben = StandardFarben;
    s.Reihen = StandardReihen;
    s.Spalten = StandardSpalten;
    s.Fenster = StandardFenster;
    s.SoundAn = StandardSoundAn;
    StandardfarbenSetzen(s);
}

void SpielBeginnen(Spielstand& s) {
    s.SpielLaeuft = true;
    s.AktReihe = s.Reihen;
    CodeZiehen(s);
    // Only the corner in use is cleared; nothing reads the cells beyond it.
    for (int r = 1; r <= s.Reihen; ++r) {
        for (int p = 1; p <= s.Spalten; ++p) {
            s.Tipps[r][p] = 0;
            s.Wertung[r][p] = 0;
        }
    }
    PunkteBerechnen(s);
}

} // namespace dnk
