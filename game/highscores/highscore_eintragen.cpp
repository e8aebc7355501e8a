#include "game/highscores/highscore_eintragen.h"

#include "game/dateien/datei_speichern.h"
#include "game/dialoge/Dnkfehlr.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"

namespace dnk {

void HighscoresSpeichern(const HighscoreTabelle& Highscoreliste) {
    const HighscoreBytes satz = ListeKodieren(Highscoreliste);
    DatenSpeichern("DNKHIGH.DAT", satz, ArtHighscores);
}

bool HighscoreAbgleichenUndSpeichern(HighscoreTabelle& Highscoreliste, std::int32_t p,
                                     const std::string& name) {
    const platform::sys::FileLock sperre = DateiSperren("DNKHIGH.DAT");
    HighscoredateiLesen(Highscoreliste);
    if (p <= Highscoreliste[AnzahlHighscores].Score) return true;
    HighscoreEinreihen(Highscoreliste, HighscoreRang(Highscoreliste, p), p, name);
    return DatenSchreiben("DNKHIGH.DAT", ListeKodieren(Highscoreliste));
}

void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s) {
    const std::int32_t p = s.Punkte;
    if (s.SoundAn) sounds.SoundSpielen(4);
    const int r = HighscoreRang(Highscoreliste, p);
    // Pre-filled with the name of the one who holds the rank now; there is no declining.
    const std::string name = NamenAbfragen(Highscoreliste[r].Name, p);
    // Saved before the list is shown, so that no other game waits on the lock meanwhile; a
    // failure is told once the list is closed.
    const bool gespeichert = HighscoreAbgleichenUndSpeichern(Highscoreliste, p, name);
    HighscoresZeigen(Highscoreliste, sounds, s.SoundAn);
    if (!gespeichert) SpeicherfehlerMelden(ArtHighscores);
}

} // namespace dnk
