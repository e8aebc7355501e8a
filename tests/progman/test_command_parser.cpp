/*
 * Checks parse_commands on texts of bracketed commands. Well-formed text must give names and
 * arguments in their order, and a flaw anywhere must leave the caller with no result at all. The
 * commands are only compared, not carried out.
 */
#include "progman/command_parser.h"

#include <gtest/gtest.h>

namespace progman {
namespace {

using Args = std::vector<std::string>;

// Blank text succeeds with no commands, which differs from a refusal. Within quotes a doubled
// quote stands for one, and brackets and commas are plain text. Bare arguments lose the spaces
// around them but keep those inside, so (bare words , ,3) gives "bare words", "" and "3". C() has
// no arguments, while A("") has one empty one.
TEST(ProgmanCommands, ParseIntoNamesAndArguments) {
    struct Case {
        const char* text;
        std::vector<Command> expected;
    };
    const Case cases[] = {
        {"", {}},
        {" \r\n\t", {}},
        {"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]",
         {{"CreateGroup", Args{"RX-Spiele", "rxspiele.grp"}}}},
        {"[ShowGroup(\"RX-Spiele\",1)]", {{"ShowGroup", Args{"RX-Spiele", "1"}}}},
        {"[AddItem(\"C:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]",
         {{"AddItem", Args{"C:\\DNK\\DNK.EXE", "Denko Maxidrall"}}}},
        {" [ A ( \"x\" , 2 ) ] \n [B] [C()]",
         {{"A", Args{"x", "2"}}, {"B", Args{}}, {"C", Args{}}}},
        {"[A(\"say \"\"hi\"\"\",\"[x](y),z\")]", {{"A", Args{"say \"hi\"", "[x](y),z"}}}},
        {"[A(bare words , ,3)]", {{"A", Args{"bare words", "", "3"}}}},
        {"[A(\"\")]", {{"A", Args{""}}}},
        {"[A(\"tab\there\")]", {{"A", Args{"tab\there"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto got = parse_commands(c.text);
        ASSERT_TRUE(got);
        // Stops the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(got->size(), c.expected.size());
        for (std::size_t i = 0; i < got->size(); ++i) {
            EXPECT_EQ((*got)[i].name, c.expected[i].name);
            EXPECT_EQ((*got)[i].args, c.expected[i].args);
        }
    }
}

// Good commands before the flaw do not count: in the text cut off after [B(" the first command is
// complete, yet it must not be returned, or a caller could carry out half a text.
TEST(ProgmanCommands, RefuseAnythingUnbalancedWhole) {
    for (const char* text : {
             "[A(\"x\")",                                // no closing bracket
             "[A(\"x\"]",                                // no closing parenthesis
             "[A(\"x)]",                                 // unterminated quote
             "[A(\"x\")]]",                              // stray bracket
             "A(\"x\")",                                 // no brackets
             "[A(\"x\")] junk",                          // text after a command
             "[A(\"x\" \"y\")]",                         // two strings without a comma
             "[A(x\"y\")]",                              // quote inside a bare argument
             "[A((1))]",                                 // nested parentheses
             "[(\"x\")]",                                // no name
             "[A-B(1)]",                                 // not a name
             "[A(1)]\x01",                               // control character outside quotes
             "[A(\"x\")][B(\"",                          // second command cut off
             "[AddItem(\"C:\\DNK\")][DNK.EXE\",\"D\")]", // an injected ")][
         }) {
        EXPECT_FALSE(parse_commands(text)) << text;
    }
}

} // namespace
} // namespace progman
