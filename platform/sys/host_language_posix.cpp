// The user's language on a POSIX host, and in the page, whose loader sets DNK_LANG from the
// browser's languages: the environment, in the order gettext reads it.

#include "platform/sys/language.h"

#include <cstdlib>
#include <string_view>

namespace platform::sys {

namespace {

std::string variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// LANGUAGE lists languages by priority, separated by colons; an empty entry is skipped.
std::string first_entry(const std::string& list) {
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t colon = rest.find(':');
        const std::string_view entry = rest.substr(0, colon);
        if (!entry.empty()) return std::string(entry);
        if (colon == std::string_view::npos) break;
        rest.remove_prefix(colon + 1);
    }
    return "";
}

} // namespace

LanguageSettings host_language_settings() {
    return {variable("DNK_LANG"),
            {first_entry(variable("LANGUAGE")), variable("LC_ALL"), variable("LC_MESSAGES"),
             variable("LANG")}};
}

} // namespace platform::sys
