#pragma once
// How the tests print the values of the rules, so that a failed expectation names them.

#include "game/model/zug.h"

#include <ostream>

namespace dnk {

inline std::ostream& operator<<(std::ostream& os, const Zelle& z) {
    return os << "(" << z.Reihe << "," << z.Spalte << ")";
}

inline std::ostream& operator<<(std::ostream& os, Zugart art) {
    constexpr const char* namen[] = {"Nichts",        "Aufgenommen",    "Gesetzt",
                                     "Getauscht",     "Abgelegt",       "Kopiert",
                                     "FarbeGenommen", "FarbeBestimmen", "Geleert"};
    return os << namen[static_cast<int>(art)];
}

inline std::ostream& operator<<(std::ostream& os, Ausgang a) {
    constexpr const char* namen[] = {"KeinSpiel", "NichtVoll", "NaechsteReihe", "Gewonnen",
                                     "Verloren"};
    return os << namen[static_cast<int>(a)];
}

} // namespace dnk
