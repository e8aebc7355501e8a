/*
 * Checks the text written into menu entries and menu files. An Exec argument passes through two
 * layers, quote_exec_argument and then escape_value, and test::exec_arguments undoes both to show
 * that the argument survives the round trip.
 */
#include "progman/desktop_entry.h"
#include "tests/progman/menu_test.h"

#include <gtest/gtest.h>

namespace progman {
namespace {

TEST(ProgmanDesktopEntry, ExecArgumentsAreQuotedAndEscaped) {
    struct Case {
        const char* arg;
        const char* quoted;  // the argument as the Exec rules want it
        const char* in_file; // after escaping as a string value
    };
    // The layers multiply backslashes: the one in /a\b becomes two by quoting and four by
    // escaping. A dollar sign gets one from quoting, which escaping doubles.
    const Case cases[] = {
        {"/opt/dnk/dnk.exe", "\"/opt/dnk/dnk.exe\"", "\"/opt/dnk/dnk.exe\""},
        {"/a b/c", "\"/a b/c\"", "\"/a b/c\""},
        {"/100%/x", "\"/100%%/x\"", "\"/100%%/x\""},
        {"/a\"b", "\"/a\\\"b\"", "\"/a\\\\\"b\""},
        {"/a\\b", "\"/a\\\\b\"", "\"/a\\\\\\\\b\""},
        {"/$HOME/`id`", "\"/\\$HOME/\\`id\\`\"", "\"/\\\\$HOME/\\\\`id\\\\`\""},
        {"/'x';|&<>", "\"/'x';|&<>\"", "\"/'x';|&<>\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        EXPECT_EQ(quote_exec_argument(c.arg), c.quoted);
        EXPECT_EQ(escape_value(quote_exec_argument(c.arg)), c.in_file);
        // And a launcher reads back exactly the one argument.
        EXPECT_EQ(test::exec_arguments(c.in_file), std::vector<std::string>{c.arg});
    }
}

TEST(ProgmanDesktopEntry, ValuesKeepBackslashesAndLeadingSpaces) {
    EXPECT_EQ(escape_value("a\\b"), "a\\\\b");
    // Only the leading space is written as \s, since a reader drops blanks after the equals sign;
    // the trailing one stays as it is.
    EXPECT_EQ(escape_value(" x "), "\\sx ");
    EXPECT_EQ(escape_value("Denko \"Maxi\" 100%"), "Denko \"Maxi\" 100%");
}

TEST(ProgmanDesktopEntry, OnlyPrintableUtf8IsUsable) {
    EXPECT_TRUE(printable_text("Denko Maxidrall ÄÖÜß €"));
    // Besides control characters these are malformed UTF-8: a lead byte with nothing after it and
    // an overlong form.
    for (const char* bad : {"a\nb", "a\tb", "\x7F", "\xC3", "\xC0\xAF", "a\xC2\x85"}) {
        EXPECT_FALSE(printable_text(bad)) << bad;
    }
}

TEST(ProgmanDesktopEntry, MenuNamesAreEscapedForXml) {
    // The slash in the name is expected to come out as a dash, the other special characters as XML
    // entities.
    const std::string menu = menu_merge_file("A&B <c> / \"d\"", "g.directory", "X-g");
    EXPECT_NE(menu.find("<Name>A&amp;B &lt;c&gt; - &quot;d&quot;</Name>"), std::string::npos);
    EXPECT_NE(menu.find("<Directory>g.directory</Directory>"), std::string::npos);
    EXPECT_NE(menu.find("<Category>X-g</Category>"), std::string::npos);
}

} // namespace
} // namespace progman
