#pragma once
// The player's language, chosen once at start: German where the player's language is German or
// none is set, English for every other. The host answers what its user set; the choice from
// those answers is a pure function.

#include "platform/base/text_table.h"

#include <string>
#include <vector>

namespace platform::sys {

// What the host tells of its user's language.
struct LanguageSettings {
    std::string override;             // DNK_LANG: "de" or "en" decides alone
    std::vector<std::string> locales; // in the host's order: LANGUAGE's first entry, LC_ALL,
                                      // LC_MESSAGES, LANG; on Windows the UI languages
};

// The first non-empty locale decides: German for a German one ("de", "de_AT.UTF-8", "de-CH"),
// for "C" and "POSIX" (with or without a code set) and where none is set; English otherwise.
// An override other than "de" or "en" counts as unset.
Language choose_language(const LanguageSettings& settings);

// The host's answer: DNK_LANG and the locale variables, or on Windows the user's UI languages.
LanguageSettings host_language_settings();

// Sets every text table's language from the host's answer; each program calls it once, first.
void choose_player_language();

} // namespace platform::sys
