// The user's language on Windows: the UI languages Windows names, and DNK_LANG above them.

#include "platform/sys/language.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace platform::sys {
namespace {

// Sets DNK_LANG in the test's own process and checks that host_language_settings reads it anew,
// apart from the locale names Windows gives, and that choose_player_language carries it through to
// language().
TEST(WindowsLanguage, TheUserInterfaceLanguagesAndDnkLang) {
    // An empty value makes _putenv_s remove the variable, so one inherited from the shell cannot
    // reach the checks below.
    ASSERT_EQ(::_putenv_s("DNK_LANG", ""), 0);
    const LanguageSettings told = host_language_settings();
    EXPECT_EQ(told.override, "");
    ASSERT_FALSE(told.locales.empty());
    for (const std::string& name : told.locales) {
        EXPECT_GE(name.size(), 2u) << name;
        for (const char c : name)
            EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-') << name;
    }

    ASSERT_EQ(::_putenv_s("DNK_LANG", "en"), 0);
    EXPECT_EQ(host_language_settings().override, "en");
    choose_player_language();
    EXPECT_EQ(language(), Language::English);
    // The second choice has to replace the English already chosen.
    ASSERT_EQ(::_putenv_s("DNK_LANG", "de"), 0);
    choose_player_language();
    EXPECT_EQ(language(), Language::German);
}

} // namespace
} // namespace platform::sys
