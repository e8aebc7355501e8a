// Every program's table of texts holds each key in German and in English, with the same
// placeholders, and a caption with an access key keeps one in English.

#include "game/texte/texte.h"
#include "installer/texte.h"
#include "platform/texts/platform_texts.h"
#include "progman/texts.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

// How often each placeholder {1} to {9} stands in a text.
std::map<char, int> placeholders(std::string_view text) {
    std::map<char, int> n;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 1] >= '1' && text[i + 1] <= '9' && text[i + 2] == '}')
            ++n[text[i + 1]];
    return n;
}

// Whether a text marks an access key: an "&" before a letter (not "&&" nor a trailing one).
bool has_access_key(std::string_view text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&' && text[i + 1] != ' ') return true;
        ++i;
    }
    return false;
}

template <typename Table>
void expect_both_languages(const Table& table, const char* name) {
    // Every key has its row: a table with a row missing does not compile.
    EXPECT_GT(table.size(), 0u);
    int row = 0;
    for (const auto& r : table) {
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(row++) + ": " +
                     std::string(r.german));
        EXPECT_FALSE(r.english.empty());
        EXPECT_EQ(placeholders(r.german), placeholders(r.english)) << r.english;
        EXPECT_EQ(has_access_key(r.german), has_access_key(r.english)) << r.english;
    }
}

TEST(TextTables, EveryRowHoldsBothLanguagesAlike) {
    expect_both_languages(dnk::Texte, "game");
    expect_both_languages(platform::texts::table, "platform");
    expect_both_languages(inst::Texte, "installer");
    expect_both_languages(progman::texts, "progman");
}

} // namespace
