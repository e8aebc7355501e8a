#include "game/highscores/highscore_eintragen.h"

#include "game/files/datei_speichern.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"

namespace dnk {

void HighscoresSpeichern(const HighscoreTabelle& Highscoreliste) {
    const HighscoreBytes satz = ListeKodieren(Highscoreliste);
    DatenSpeichern("DNKHIGH.DAT", satz, ArtHighscores);
}

void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s) {
    const std::int32_t p = s.Punkte;
    if (s.SoundAn) sounds.SoundSpielen(4);
    const int r = HighscoreRang(Highscoreliste, p);
    // Pre-filled with the name of the one who holds the rank now; there is no declining.
    const std::string name = NamenAbfragen(Highscoreliste[r].Name, p);
    HighscoreEinreihen(Highscoreliste, r, p, name);
    HighscoresZeigen(Highscoreliste, sounds, s.SoundAn);
    HighscoresSpeichern(Highscoreliste);
}

} // namespace dnk
