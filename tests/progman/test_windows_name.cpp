// The names Windows takes for the Start menu's folders and shortcuts, checked on every host.

#include "progman/windows_name.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace progman {
namespace {

// Both lists matter: the refused names show that the check catches enough, the accepted ones that
// it doesn't match on a mere prefix.
TEST(WindowsName, DevicesCharactersItForbidsAndWhatItWouldDropAreRefused) {
    const struct {
        const char* what;
        // Names are UTF-8, so the superscript digits ¹, ² and ³ are two bytes each, C2 B9, C2 B2
        // and C2 B3.
        std::vector<std::string> names;
    } refused[] = {
        {"a device", {"CON", "con", "Prn", "AUX", "NUL", "CONIN$", "conout$"}},
        {"a port", {"COM0", "COM9", "lpt0", "LPT9"}},
        {"a port by a superscript digit", {"COM\xC2\xB9", "com\xC2\xB2", "LPT\xC2\xB3"}},
        {"a device with an extension", {"NUL.txt", "nul.tar.gz", "CON .lnk", "AUX  "}},
        {"what Windows would drop", {"COM1.", "Spiele.", "Spiele ", ""}},
        {"a character Windows forbids", {"a:b", "a\\b", "a/b", "a*b", "a?b", "a\"b", "a|b"}},
        {"more characters Windows forbids", {"a<b", "a>b", "tab\there"}},
        {"too long", {std::string(201, 'x')}},
    };
    for (const auto& r : refused) {
        for (const std::string& name : r.names)
            EXPECT_FALSE(windows_file_name(name)) << r.what << ": " << name;
    }
    // Near misses: COM10 has a digit too many, x.CON has the device name only as its extension,
    // and C2 B4 is an acute accent, not a superscript digit.
    for (const std::string name :
         {"RX-Spiele", "Denko Maxidrall.lnk", "CONSOLE", "COM10", "LPT", "COMA", "NULL.txt",
          "COM\xC2\xB9x", "COM\xC2\xB4", "x.CON", ".hidden", "Ärger über Öl"})
        EXPECT_TRUE(windows_file_name(name)) << name;
    // With the 201 refused above, this pins the longest accepted length at exactly 200 for ASCII
    // names.
    EXPECT_TRUE(windows_file_name(std::string(200, 'x')));
}

} // namespace
} // namespace progman
