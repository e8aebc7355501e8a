#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/highscores/datei_speichern.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/spielstand.h"
#include "game/sound/soundbank.h"

namespace dnk {

void HighscoresSpeichern() {
    const HighscoreBytes satz = ListeKodieren(Highscoreliste);
    DatenSpeichern("DNKHIGH.DAT", satz, ArtHighscores);
}

void HighscoreEintragen() {
    const std::int32_t p = Punkte;
    if (SoundAn) SoundSpielen(4);
    const int r = HighscoreRang(p);
    // Pre-filled with the name of the one who holds the rank now; there is no declining.
    const std::string name = NamenAbfragen(Highscoreliste[r].Name);
    HighscoreEinreihen(r, p, name);
    HighscoresZeigen();
    HighscoresSpeichern();
}

} // namespace dnk
