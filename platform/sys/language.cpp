#include "platform/sys/language.h"

#include <cctype>
#include <string_view>

namespace platform::sys {

namespace {

// The language part of a locale name: what stands before its territory, code set or modifier,
// in lower case ("de_DE.UTF-8" and "de-DE" give "de", "C.UTF-8" gives "c").
std::string language_part(std::string_view locale) {
    std::string part;
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        part += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return part;
}

} // namespace

Language choose_language(const LanguageSettings& settings) {
    const std::string chosen = language_part(settings.override);
    if (chosen == "de") return Language::German;
    if (chosen == "en") return Language::English;
    for (const std::string& locale : settings.locales) {
        if (locale.empty()) continue;
        const std::string part = language_part(locale);
        return part == "de" || part == "c" || part == "posix" ? Language::German
                                                              : Language::English;
    }
    return Language::German;
}

void choose_player_language() {
    set_language(choose_language(host_language_settings()));
}

} // namespace platform::sys
