#pragma once
// The twelve best wins with their players' names: the list in memory, the built-in list, the
// 666-byte record of DNKHIGH.DAT (identifier 05 "DNK*" 07, then twelve entries of 55 bytes:
// score little-endian, name length, 50 name bytes in Windows-1252) and the insertion rule.

#include "game/model/feld.h"

#include <array>
#include <cstdint>
#include <string>

namespace dnk {

class TFehlerWin;

inline constexpr int AnzahlHighscores = 12;
inline constexpr int MaxNamenLaenge = 50;

struct HighscoreEintrag {
    std::int32_t Score = 0;
    // UTF-8 text of at most MaxNamenLaenge Windows-1252 characters.
    std::string Name;
    friend bool operator==(const HighscoreEintrag&, const HighscoreEintrag&) = default;
};

// The list in memory, Highscoreliste: entry 1 the best; among equal scores the older entry
// stands higher.
using HighscoreTabelle = Feld<HighscoreEintrag, AnzahlHighscores>;

inline const HighscoreTabelle Standardliste = [] {
    const char* const namen[AnzahlHighscores] = {"Graf Zahlreich",
                                                 "B. Grübler",
                                                 "D2000",
                                                 "(incognito)",
                                                 "Zed Wanderer",
                                                 "Dr. Knobel",
                                                 "Huhn, Hahn und Henne",
                                                 "Luchs Lümmel",
                                                 "Dummy",
                                                 "Dummy",
                                                 "Willi Fenster",
                                                 "---"};
    HighscoreTabelle t;
    for (int k = 1; k <= AnzahlHighscores; ++k) t[k] = {AnzahlHighscores + 1 - k, namen[k - 1]};
    return t;
}();

inline constexpr std::size_t HighscoreSatzGroesse = 666;
using HighscoreBytes = std::array<std::uint8_t, HighscoreSatzGroesse>;
inline constexpr std::array<std::uint8_t, 6> HighscoreKennung = {5, 'D', 'N', 'K', '*', 7};

// Name bytes beyond the name are written as zeros.
HighscoreBytes ListeKodieren(const HighscoreTabelle& liste);
// The entries as stored, unsorted and unchecked, except that a name length above 50 is read
// as 50. The identifier is not looked at.
HighscoreTabelle ListeDekodieren(const HighscoreBytes& bytes);

// A name as an entry holds it: cut to its first 50 Windows-1252 characters.
std::string NameGekuerzt(const std::string& utf8);

// The rank a score of `p` goes to: directly below the last entry whose score is greater than
// or equal to it. Only for a score above entry 12's.
int HighscoreRang(const HighscoreTabelle& Highscoreliste, std::int32_t p);
// Moves entries r to 11 down one place (the old entry 12 is lost) and puts the new one at r.
void HighscoreEinreihen(HighscoreTabelle& Highscoreliste, int r, std::int32_t p,
                        const std::string& name);

// Fills Highscoreliste from DNKHIGH.DAT, or with Standardliste when the file is missing, not
// writable, short or of another kind. Reports nothing.
void HighscoresLaden(HighscoreTabelle& Highscoreliste);
// Reads DNKHIGH.DAT as loading does; false, with `liste` left as it was, where loading would
// take Standardliste.
bool HighscoredateiLesen(HighscoreTabelle& liste);
// Writes Highscoreliste to DNKHIGH.DAT; a failure shows the save-error notice of kind 1 in
// `notiz`.
void HighscoresSpeichern(const HighscoreTabelle& Highscoreliste, TFehlerWin& notiz);

} // namespace dnk
