#include "game/highscores/highscore_eintragen.h"

#include "game/files/datei_speichern.h"

namespace dnk {

void HighscoresSpeichern(const HighscoreTabelle& Highscoreliste, TFehlerWin& notiz) {
    const HighscoreBytes satz = ListeKodieren(Highscoreliste);
    if (!DatenSpeichern("DNKHIGH.DAT", satz)) SpeicherfehlerMelden(notiz, ArtHighscores);
}

bool HighscoreAbgleichenUndSpeichern(HighscoreTabelle& Highscoreliste, std::int32_t p,
                                     const std::string& name) {
    const platform::sys::FileLock sperre = DateiSperren("DNKHIGH.DAT");
    HighscoredateiLesen(Highscoreliste);
    if (p <= Highscoreliste[AnzahlHighscores].Score) return true;
    HighscoreEinreihen(Highscoreliste, HighscoreRang(Highscoreliste, p), p, name);
    return DatenSchreiben("DNKHIGH.DAT", ListeKodieren(Highscoreliste));
}

void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s,
                        const Eintragsdialoge& dialoge) {
    const std::int32_t p = s.Punkte;
    if (s.Einstellungen.SoundAn) sounds.SoundSpielen(Sound::NeuerHighscore);
    const int r = HighscoreRang(Highscoreliste, p);
    // Pre-filled with the name of the one who holds the rank now; there is no declining.
    const std::string name = NamenAbfragen(dialoge.HS_Ein_Win, Highscoreliste[r].Name, p);
    // Saved before the list is shown, so that no other game waits on the lock meanwhile; a
    // failure is told once the list is closed.
    const bool gespeichert = HighscoreAbgleichenUndSpeichern(Highscoreliste, p, name);
    HighscoresZeigen(dialoge.HighScoreWin, Highscoreliste, sounds, s.Einstellungen.SoundAn);
    if (!gespeichert) SpeicherfehlerMelden(dialoge.FehlerWin, ArtHighscores);
}

} // namespace dnk
