// The player's language from what the host tells: German for German, C, POSIX and nothing set,
// English for every other language, DNK_LANG above all.

#include "platform/sys/language.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace platform::sys {
namespace {

constexpr Language de = Language::German, en = Language::English;

TEST(Language, ChosenFromTheFirstLocaleSet) {
    const struct Case {
        LanguageSettings settings;
        Language expected;
    } cases[] = {
        {{}, de},
        {{"", {"", "", "", ""}}, de},
        {{"", {"", "", "", "de_DE.UTF-8"}}, de},
        {{"", {"", "", "", "de_AT@euro"}}, de},
        {{"", {"", "", "", "DE_CH"}}, de},
        {{"", {"", "", "", "C"}}, de},
        {{"", {"", "", "", "C.UTF-8"}}, de},
        {{"", {"", "", "", "POSIX"}}, de},
        {{"", {"", "", "", "en_US.UTF-8"}}, en},
        {{"", {"", "", "", "fr_FR.UTF-8"}}, en},
        {{"", {"", "", "", "dek"}}, en}, // not German, though it starts so
        // The earlier variable wins: LANGUAGE, LC_ALL, LC_MESSAGES, LANG.
        {{"", {"en", "de_DE.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8"}}, en},
        {{"", {"", "de_DE.UTF-8", "en_GB.UTF-8", "en_GB.UTF-8"}}, de},
        {{"", {"", "", "en_GB.UTF-8", "de_DE.UTF-8"}}, en},
        {{"", {"", "C", "", "en_GB.UTF-8"}}, de},
        // Windows' UI languages, most wanted first.
        {{"", {"de-DE", "en-US"}}, de},
        {{"", {"en-US", "de-DE"}}, en},
        // DNK_LANG decides alone; a value it does not know counts as unset.
        {{"en", {"", "", "", "de_DE.UTF-8"}}, en},
        {{"en_GB", {}}, en},
        {{"de", {"en", "", "", "en_US.UTF-8"}}, de},
        {{"fr", {"", "", "", "de_DE.UTF-8"}}, de},
        {{"fr", {"", "", "", "en_US.UTF-8"}}, en},
    };
    for (const Case& c : cases) {
        std::string told = "DNK_LANG=" + c.settings.override;
        for (const std::string& l : c.settings.locales) told += " [" + l + "]";
        EXPECT_EQ(choose_language(c.settings), c.expected) << told;
    }
}

// The variables as the test sets them, and as they were again after it.
class HostLanguage : public ::testing::Test {
  protected:
    void set(const char* name, const char* value) {
        if (!saved_.count(name)) {
            const char* was = std::getenv(name);
            saved_[name] = was ? std::optional<std::string>(was) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            set(name.c_str(), value ? value->c_str() : nullptr);
        set_language(de);
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(HostLanguage, TheHostTellsItsVariablesInOrder) {
    set("DNK_LANG", "en");
    set("LANGUAGE", ":fr_FR:de");
    set("LC_ALL", nullptr);
    set("LC_MESSAGES", "it_IT.UTF-8");
    set("LANG", "de_DE.UTF-8");
    const LanguageSettings told = host_language_settings();
    EXPECT_EQ(told.override, "en");
    EXPECT_EQ(told.locales, (std::vector<std::string>{"fr_FR", "", "it_IT.UTF-8", "de_DE.UTF-8"}));

    set("DNK_LANG", nullptr);
    set("LANGUAGE", nullptr);
    set("LC_MESSAGES", nullptr);
    choose_player_language();
    EXPECT_EQ(language(), de);
    set("LANG", "en_US.UTF-8");
    choose_player_language();
    EXPECT_EQ(language(), en);
}

} // namespace
} // namespace platform::sys
