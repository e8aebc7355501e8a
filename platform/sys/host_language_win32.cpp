// The user's language on Windows: DNK_LANG, then the languages the user chose for Windows'
// own texts, most wanted first.

#include "platform/sys/language.h"

#include <cstdlib>
#include <windows.h>

namespace platform::sys {

namespace {

// The UI languages as names like "de-DE"; they are ASCII.
std::vector<std::string> ui_languages() {
    ULONG count = 0, size = 0;
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::wstring names(size, L'\0');
    if (!::GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size)) return {};
    std::vector<std::string> languages;
    std::string name;
    for (const wchar_t c : names) {
        if (c != L'\0') {
            name += c < 0x80 ? static_cast<char>(c) : '?';
            continue;
        }
        if (name.empty()) break;
        languages.push_back(name);
        name.clear();
    }
    return languages;
}

} // namespace

LanguageSettings host_language_settings() {
    const char* chosen = std::getenv("DNK_LANG");
    return {chosen ? chosen : "", ui_languages()};
}

} // namespace platform::sys
