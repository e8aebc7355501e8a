#include "game/model/geheimcode.h"

#include "game/model/spielstand.h"
#include "platform/sys/clock.h"

namespace dnk {

void Zufallsstart() {
    const platform::sys::TimeOfDay t = platform::sys::time_of_day();
    const auto niedrig = static_cast<std::uint32_t>(t.hour * 256 + t.minute);
    const auto hoch = static_cast<std::uint32_t>(t.second * 256 + t.hundredth);
    Zufallswert = (hoch << 16) | (niedrig & 0xFFFFu);
}

std::uint16_t Zufall(std::uint16_t n) {
    Zufallswert = Zufallswert * 134775813u + 1u; // wraps mod 2^32 by unsigned arithmetic
    return static_cast<std::uint16_t>((static_cast<std::uint64_t>(Zufallswert) * n) >> 32);
}

void CodeZiehen() {
    for (int i = 1; i <= Spalten; ++i) Geheimcode[i] = static_cast<Farbindex>(Zufall(Farben) + 1);
}

void ReiheAuswerten() {
    const int r = AktReihe;
    Feld<bool, MaxSpaltenFeld> codeBenutzt{};
    Feld<bool, MaxSpaltenFeld> tippBenutzt{};
    int k = 1;
    for (int i = 1; i <= Spalten; ++i) {
        if (Tipps[r][i] == Geheimcode[i]) {
            codeBenutzt[i] = true;
            tippBenutzt[i] = true;
            Wertung[r][k++] = 2;
        }
    }
    for (int i = 1; i <= Spalten; ++i) {
        for (int j = 1; j <= Spalten && !tippBenutzt[i]; ++j) {
            if (!codeBenutzt[j] && Tipps[r][i] == Geheimcode[j]) {
                tippBenutzt[i] = true;
                codeBenutzt[j] = true;
                Wertung[r][k++] = 1;
            }
        }
    }
}

bool ReiheGewonnen() {
    for (int k = 1; k <= Spalten; ++k)
        if (Wertung[AktReihe][k] != 2) return false;
    return true;
}

bool ReiheOhneMarke() {
    for (int k = 1; k <= Spalten; ++k)
        if (Wertung[AktReihe][k] != 0) return false;
    return true;
}

} // namespace dnk
