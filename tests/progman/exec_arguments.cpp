/*
 * Reads an Exec value back into arguments, so that tests can check an entry by what a launcher
 * would run. A field code or an unclosed quote fails the running test, yet parsing goes on and
 * returns what it has.
 */
#include "tests/progman/menu_test.h"

#include <gtest/gtest.h>

namespace progman::test {
std::string unescape_value(const std::string& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        const char c = v[++i];
        out += c == 's' ? ' ' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

std::vector<std::string> exec_arguments(const std::string& value) {
    // A \\$ in the file becomes \$ here, which the quoted branch below then reads as a plain $.
    const std::string line = unescape_value(value);
    std::vector<std::string> args;
    std::string current;
    bool in_arg = false, quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '%') {
            EXPECT_TRUE(i + 1 < line.size() && line[i + 1] == '%') << "field code in " << value;
            current += '%';
            ++i;
            in_arg = true;
        } else if (quoted) {
            if (c == '"')
                quoted = false;
            else if (c == '\\' && i + 1 < line.size())
                current += line[++i];
            else
                current += c;
        } else if (c == '"') {
            // The quote alone starts an argument, so "" yields an empty one instead of none.
            quoted = in_arg = true;
        } else if (c == ' ') {
            if (in_arg) args.push_back(current);
            current.clear();
            in_arg = false;
        } else {
            current += c;
            in_arg = true;
        }
    }
    EXPECT_FALSE(quoted) << "unbalanced quote in " << value;
    if (in_arg) args.push_back(current);
    return args;
}

} // namespace progman::test
