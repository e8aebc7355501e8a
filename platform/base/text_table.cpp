/*
 * Holds the one language setting that text tables consult at each lookup, and expands numbered
 * placeholders in a single pass over the pattern.
 */
#include "platform/base/text_table.h"

namespace platform {

namespace {

// Set once at start, before any window shows; read by every table.
Language chosen = Language::German;

} // namespace

Language language() {
    return chosen;
}

void set_language(Language l) {
    chosen = l;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
            pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // Placeholders count from 1, values from 0: "{2}" takes values.begin()[1].
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += values.begin()[n];
                // With the loop's own ++i this skips all three characters; the inserted value is
                // never scanned for placeholders itself.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace platform
