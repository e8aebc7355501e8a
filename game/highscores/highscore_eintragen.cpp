#include "game/highscores/highscore_eintragen.h"

#include "game/files/datei_speichern.h"

namespace dnk {

void HighscoresSpeichern(const HighscoreTabelle& Highscoreliste, TFehlerWin& notiz) {
    const HighscoreBytes satz = ListeKodieren(Highscoreliste);
    if (!DatenSpeichern("DNKHIGH.DAT", satz)) SpeicherfehlerMelden(notiz, ArtHighscores);
}

void HighscoreEintragen(HighscoreTabelle& Highscoreliste, Soundbank& sounds, const Spielstand& s,
                        const Eintragsdialoge& dialoge) {
    const std::int32_t p = s.Punkte;
    if (s.SoundAn) sounds.SoundSpielen(4);
    const int r = HighscoreRang(Highscoreliste, p);
    // Pre-filled with the name of the one who holds the rank now; there is no declining.
    const std::string name = NamenAbfragen(dialoge.HS_Ein_Win, Highscoreliste[r].Name, p);
    HighscoreEinreihen(Highscoreliste, r, p, name);
    HighscoresZeigen(dialoge.HighScoreWin, Highscoreliste, sounds, s.SoundAn);
    HighscoresSpeichern(Highscoreliste, dialoge.FehlerWin);
}

} // namespace dnk
