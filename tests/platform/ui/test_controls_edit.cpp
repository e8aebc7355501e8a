#include "platform/ui/edit_text.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using platform::ui::EditText;
using Move = EditText::Move;

TEST(EditText, TypingStopsAtTheLimitAndCountsCharactersNotBytes) {
    EditText t;
    t.set_max_length(50);
    EXPECT_TRUE(t.type(std::string(48, 'a')));
    EXPECT_TRUE(t.type("äöü")); // six bytes, three characters: only two fit
    EXPECT_EQ(t.length(), 50);
    EXPECT_EQ(t.text(), std::string(48, 'a') + "äö");
    EXPECT_FALSE(t.type("x"));
    t.select(0, 1);
    EXPECT_TRUE(t.type("yz")); // replacing one character leaves room for one
    EXPECT_EQ(t.text().substr(0, 2), "ya");
    EXPECT_EQ(t.length(), 50);
}

TEST(EditText, SelectAllThenTypeReplacesTheWholeText) {
    EditText t;
    t.set_text("Vorname Name");
    t.select_all();
    EXPECT_EQ(t.sel_length(), 12);
    t.type("X");
    EXPECT_EQ(t.text(), "X");
    EXPECT_EQ(t.caret(), 1);
    EXPECT_FALSE(t.has_selection());
}

TEST(EditText, OnlyPrintableWindows1252CharactersGetIn) {
    EditText t;
    EXPECT_TRUE(t.type("€"));
    EXPECT_FALSE(t.type("✓"));
    EXPECT_FALSE(t.type("\t"));
    EXPECT_TRUE(t.type("a✓ß")); // the rest of a mixed input still gets in
    EXPECT_EQ(t.text(), "€aß");
}

TEST(EditText, CaretKeysAndShiftSelection) {
    EditText t;
    t.set_text("abcdef");
    t.move(Move::Home, false);
    t.move(Move::Right, false);
    t.move(Move::Right, true);
    t.move(Move::Right, true);
    EXPECT_EQ(t.sel_start(), 1);
    EXPECT_EQ(t.sel_length(), 2);
    EXPECT_TRUE(t.erase_forward());
    EXPECT_EQ(t.text(), "adef");
    t.move(Move::End, true);
    EXPECT_EQ(t.sel_length(), 3);
    t.move(Move::Left, false); // collapses to the selection's start
    EXPECT_EQ(t.caret(), 1);
    EXPECT_TRUE(t.backspace());
    EXPECT_FALSE(t.backspace());
    EXPECT_EQ(t.text(), "def");
    t.move(Move::End, false);
    EXPECT_FALSE(t.erase_forward());
}

} // namespace
