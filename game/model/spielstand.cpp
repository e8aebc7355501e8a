#include "game/model/spielstand.h"

#include "game/model/geheimcode.h"
#include "game/model/punkte.h"

namespace dnk {

void StandardfarbenSetzen() {
    for (int i = 1; i <= AnzahlFarben; ++i) Farbtabelle[i] = Standardfarben[i - 1];
}

void Standardeinstellungen() {
    Farben = StandardFarben;
    Reihen = StandardReihen;
    Spalten = StandardSpalten;
    Fenster = StandardFenster;
    SoundAn = StandardSoundAn;
    StandardfarbenSetzen();
}

void SpielBeginnen() {
    SpielLaeuft = true;
    AktReihe = Reihen;
    CodeZiehen();
    // Only the corner in use is cleared; nothing reads the cells beyond it.
    for (int r = 1; r <= Reihen; ++r) {
        for (int p = 1; p <= Spalten; ++p) {
            Tipps[r][p] = 0;
            Wertung[r][p] = 0;
        }
    }
    PunkteBerechnen();
}

} // namespace dnk
