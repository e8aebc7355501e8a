/*
 * Draws the code from a generator whose whole state is Zufallswert, so the same seed and settings
 * give the same code. Marking comes before judging: ReiheGewonnen and ReiheOhneMarke only read
 * what ReiheAuswerten wrote for AktReihe, which must not change in between.
 */
#include "game/model/geheimcode.h"

namespace dnk {

void Zufallsstart(Spielstand& s, Tageszeit t) {
    const auto niedrig = static_cast<std::uint32_t>(t.Stunde * 256 + t.Minute);
    const auto hoch = static_cast<std::uint32_t>(t.Sekunde * 256 + t.Hundertstel);
    s.Zufallswert = (hoch << 16) | (niedrig & 0xFFFFu);
}

std::uint16_t Zufall(Spielstand& s, std::uint16_t n) {
    s.Zufallswert = s.Zufallswert * 134775813u + 1u; // wraps mod 2^32 by unsigned arithmetic
    // Scales the 32-bit state to 0..n-1 by the high half of a 64-bit product: state 0x80000000
    // with n = 6 gives 3.
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(s.Zufallswert) * n) >> 32);
}

void CodeZiehen(Spielstand& s) {
    for (int i = 1; i <= s.Einstellungen.Spalten; ++i)
        s.Geheimcode[i] = static_cast<Farbindex>(Zufall(s, s.Einstellungen.Farben) + 1);
}

// Only slots that earn a mark are written, so the row must be all 0 before, as SpielBeginnen
// leaves it.
void ReiheAuswerten(Spielstand& s) {
    const int r = s.AktReihe;
    const auto& tipp = s.Tipps[r];
    const auto& code = s.Geheimcode;
    Feld<bool, MaxSpaltenFeld> codeBenutzt{};
    Feld<bool, MaxSpaltenFeld> tippBenutzt{};
    int k = 1;
    for (int i = 1; i <= s.Einstellungen.Spalten; ++i) {
        if (tipp[i] == code[i]) {
            codeBenutzt[i] = true;
            tippBenutzt[i] = true;
            s.Wertung[r][k++] = 2;
        }
    }
    // Runs after all exact hits are taken, so that no peg counts twice: code 1 1 2 3 against 1 2 1
    // 1 gives 2, 1, 1, 0, the last 1 finding no free partner.
    for (int i = 1; i <= s.Einstellungen.Spalten; ++i) {
        for (int j = 1; j <= s.Einstellungen.Spalten && !tippBenutzt[i]; ++j) {
            if (!codeBenutzt[j] && tipp[i] == code[j]) {
                tippBenutzt[i] = true;
                codeBenutzt[j] = true;
                s.Wertung[r][k++] = 1;
            }
        }
    }
}

bool ReiheGewonnen(const Spielstand& s) {
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k)
        if (s.Wertung[s.AktReihe][k] != 2) return false;
    return true;
}

bool ReiheOhneMarke(const Spielstand& s) {
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k)
        if (s.Wertung[s.AktReihe][k] != 0) return false;
    return true;
}

} // namespace dnk
