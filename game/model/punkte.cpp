/*
 * Computes a score that falls evenly from a full basis in the first row played to about half in
 * row 1. With 6 colours, 4 positions and 10 rows the basis is 36 * 21 = 756; row 9 earns 756 - 42
 * = 714, row 1 earns 378.
 */
#include "game/model/punkte.h"

#include "game/texte/texte.h"

#include <cmath>

namespace dnk {

namespace {

// Rounds to the nearest integer, an exact half to the even neighbour.
double Runden(double x) {
    return std::nearbyint(x);
}

double Potenz(const Spielstand& s) {
    double p = 1.0;
    for (int i = 0; i < s.Einstellungen.Spalten / 2; ++i) p *= s.Einstellungen.Farben;
    // The square root supplies the half power an odd Spalten leaves over.
    if (s.Einstellungen.Spalten % 2 != 0)
        p *= std::sqrt(static_cast<double>(s.Einstellungen.Farben));
    return p;
}

} // namespace

void PunkteBerechnen(Spielstand& s) {
    if (s.AktReihe != 0) {
        const auto basis =
            static_cast<std::int64_t>(Runden(Potenz(s) * (31 - s.Einstellungen.Reihen)));
        const std::int64_t produkt = (s.Einstellungen.Reihen - s.AktReihe) * basis;
        const auto abzug = static_cast<std::int64_t>(
            Runden(static_cast<double>(produkt) / 2.0 / (s.Einstellungen.Reihen - 1)));
        s.Punkte = static_cast<std::int32_t>(basis - abzug);
    }
}

std::string PunkteText(std::int32_t v) {
    const std::string_view trenner = Texte[Text::Tausendertrenner];
    std::string s = std::to_string(v);
    if (v >= 1000) s.insert(s.size() - 3, trenner);
    // The first mark is already in the text, so its length is counted too: 1234.567 becomes
    // 1.234.567.
    if (v >= 1000000) s.insert(s.size() - 6 - trenner.size(), trenner);
    return s;
}

} // namespace dnk
