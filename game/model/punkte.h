#pragma once
// The score: what solving the code in the current row earns, and its text.

#include "game/model/spielstand.h"

#include <cstdint>
#include <string>

namespace dnk {

// Computes Punkte from the settings and AktReihe (unless AktReihe is 0).
void PunkteBerechnen(Spielstand& s);

// Decimal text with the language's mark between thousands before the last three and before
// the last six digits: 1.234.567 in German, 1,234,567 in English.
std::string PunkteText(std::int32_t v);

} // namespace dnk
