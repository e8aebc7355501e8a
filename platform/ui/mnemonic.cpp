/*
 * Finds the marked letter of a caption and compares it with a key code. Letter keys arrive as
 * capitals and are lowered to match; only A to Z and 0 to 9 can match.
 */
#include "platform/ui/mnemonic.h"

#include <cstddef>

namespace platform::ui {

char32_t mnemonic_of(std::string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        const unsigned char c = static_cast<unsigned char>(caption[i + 1]);
        if (c == '&') {
            // Steps over the second "&" too, or "a&&b" would yield "b".
            ++i;
            continue;
        }
        if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
        // A multi-byte letter: decode it (the lower-case forms are not needed for matching keys).
        char32_t cp = 0;
        // The lead byte tells how many bytes follow: 0xC3 0xA4 has one, giving (3 << 6) | 0x24 =
        // 0xE4.
        int more = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : 1;
        cp = c & (0x3F >> more);
        for (int k = 1; k <= more && i + 1 + k < caption.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(caption[i + 1 + k]) & 0x3F);
        return cp;
    }
    return 0;
}

bool mnemonic_matches(std::string_view caption, int key) {
    char32_t k = 0;
    if (key >= 'A' && key <= 'Z')
        k = static_cast<char32_t>(key - 'A' + 'a');
    else if (key >= '0' && key <= '9')
        k = static_cast<char32_t>(key);
    else
        return false;
    return k != 0 && mnemonic_of(caption) == k;
}

} // namespace platform::ui
