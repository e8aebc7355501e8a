#include "game/model/punkte.h"

#include "game/model/spielstand.h"

#include <cmath>
#include <utility>

namespace dnk {

namespace {

std::function<void(const std::string&)>& Anzeige() {
    static std::function<void(const std::string&)> anzeige;
    return anzeige;
}

// Rounds to the nearest integer, an exact half to the even neighbour.
double Runden(double x) {
    return std::nearbyint(x);
}

double Potenz() {
    double p = 1.0;
    for (int i = 0; i < Spalten / 2; ++i) p *= Farben;
    if (Spalten % 2 != 0) p *= std::sqrt(static_cast<double>(Farben));
    return p;
}

} // namespace

void PunkteAnzeigeSetzen(std::function<void(const std::string&)> anzeige) {
    Anzeige() = std::move(anzeige);
}

void PunkteBerechnen() {
    if (AktReihe != 0) {
        const auto basis = static_cast<std::int64_t>(Runden(Potenz() * (31 - Reihen)));
        const std::int64_t produkt = (Reihen - AktReihe) * basis;
        const auto abzug =
            static_cast<std::int64_t>(Runden(static_cast<double>(produkt) / 2.0 / (Reihen - 1)));
        Punkte = static_cast<std::int32_t>(basis - abzug);
    }
    if (Anzeige()) Anzeige()(PunkteText(Punkte) + " ");
}

std::string PunkteText(std::int32_t v) {
    std::string s = std::to_string(v);
    if (v >= 1000) s.insert(s.size() - 3, ".");
    if (v >= 1000000) s.insert(s.size() - 7, ".");
    return s;
}

} // namespace dnk
