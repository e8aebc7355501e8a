// The game's table of texts: the access keys of one menu or window told apart in each
// language.

#include "game/texte/texte.h"

#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace dnk {
namespace {

using platform::Language;

// The letter after the ampersand, in lower case; 0 for a text without one.
char Zugriffstaste(std::string_view text) {
    const std::size_t i = text.find('&');
    if (i == std::string_view::npos || i + 1 >= text.size()) return 0;
    return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
}

// Within each drop-down menu, and among the menu bar's titles and the main window's buttons,
// no two entries answer the same letter.
TEST(Texte, AccessKeysOfOneMenuDifferInEachLanguage) {
    const std::initializer_list<Text> gruppen[] = {
        {Text::MenueSpiel, Text::MenueOptionen, Text::MenueHilfe, Text::KnopfAbgeben,
         Text::KnopfNeuesSpiel},
        {Text::MenueNeuesSpiel, Text::MenueSpielAbbrechen, Text::MenueHiscores, Text::MenueBeenden},
        {Text::MenueEinstellen, Text::MenueSpeichern},
        {Text::MenueHilfeOeffnen, Text::MenueInfo},
    };
    for (const Language sprache : {Language::German, Language::English}) {
        for (const auto& gruppe : gruppen) {
            std::map<char, std::string_view> vergeben;
            for (const Text t : gruppe) {
                const std::string_view text = Texte.row(t).in(sprache);
                const char taste = Zugriffstaste(text);
                ASSERT_NE(taste, 0) << text;
                const auto [platz, neu] = vergeben.emplace(taste, text);
                EXPECT_TRUE(neu) << text << " and " << platz->second;
            }
        }
    }
}

TEST(Texte, GermanUntilAnotherLanguageIsChosen) {
    EXPECT_EQ(Texte[Text::KnopfAbgeben], "&Ich hab's!");
    platform::set_language(Language::English);
    EXPECT_EQ(Texte[Text::KnopfAbgeben], "Got &it!");
    platform::set_language(Language::German);
}

} // namespace
} // namespace dnk
