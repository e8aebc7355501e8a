#include "platform/base/text_table.h"

#include <gtest/gtest.h>

namespace platform::test {
namespace {

enum class Key { Title, Copied, Count };
constexpr TextTable<Key> table{{
    {Key::Title, "Spiel", "Game"},
    {Key::Copied, "{1} von {2} kopiert", "{1} of {2} copied"},
}};

// Each test leaves the language as every program starts with it.
struct TextTableTest : ::testing::Test {
    void TearDown() override { set_language(Language::German); }
};

TEST_F(TextTableTest, AnswersInTheLanguageChosen) {
    EXPECT_EQ(language(), Language::German);
    EXPECT_EQ(table[Key::Title], "Spiel");
    set_language(Language::English);
    EXPECT_EQ(table[Key::Title], "Game");
    EXPECT_EQ(table.row(Key::Copied).in(Language::German), "{1} von {2} kopiert");
}

TEST_F(TextTableTest, FillsItsPlaceholdersInOrder) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<std::string_view> values;
        std::string_view filled;
    } cases[] = {
        {"{1} von {2} kopiert", {"3", "5"}, "3 von 5 kopiert"},
        {"{2} vor {1}", {"a", "b"}, "b vor a"},
        {"{1}{1}", {"x"}, "xx"},
        {"ohne {2}", {"x"}, "ohne {2}"},           // a placeholder without a value stays
        {"{0} {} {x} {1", {"x"}, "{0} {} {x} {1"}, // other braces stay
        {"{1}", {"{2}", "nein"}, "{2}"},           // a value is not read again
        {"", {"x"}, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(fill(c.pattern, c.values), c.filled) << c.pattern;
}

} // namespace
} // namespace platform::test
