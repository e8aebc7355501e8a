/*
 * Checks single path components against the DOS character rules and matches them without regard to
 * case. Names are folded into one char32_t per character first, so that ? stands for a character
 * and not for a byte. A wildcard pattern is tried as written, and for a dotless name perhaps once
 * more with its ending cut off.
 */
#include "platform/sys/dos_name.h"

#include "platform/sys/codepage.h"

#include <string>

namespace platform::sys::detail {
namespace {

constexpr std::string_view Forbidden = "\"+,/:;<=>[]|";

// Folds ASCII and Latin-1 capitals to small letters; bytes of broken UTF-8 stay apart from
// every character by landing in the surrogate range.
std::u32string folded(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t at = i;
        auto c = next_utf8(s, i);
        // at holds the start of the character because next_utf8 moves i. An undecodable byte 0xFF
        // becomes 0xDCFF.
        char32_t f = c ? *c : 0xDC00 + static_cast<unsigned char>(s[at]);
        // Capital and small letters lie 0x20 apart in both ranges: Ä, 0xC4, becomes ä, 0xE4. 0xD7
        // is the multiplication sign and stays.
        if ((f >= 'A' && f <= 'Z') || (f >= 0xC0 && f <= 0xDE && f != 0xD7)) f += 0x20;
        out.push_back(f);
    }
    return out;
}

bool glob(std::u32string_view p, std::u32string_view n) {
    std::size_t pi = 0, ni = 0;
    std::size_t star = std::u32string_view::npos, resume = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == U'?' || p[pi] == n[ni])) {
            ++pi, ++ni;
        } else if (pi < p.size() && p[pi] == U'*') {
            star = pi++;
            resume = ni;
        } else if (star != std::u32string_view::npos) {
            // On a mismatch the latest star swallows one more character and the rest is tried
            // again: for *bc against abbc it grows from nothing to ab. Going back to earlier stars
            // is not needed.
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == U'*') ++pi;
    return pi == p.size();
}

} // namespace

bool valid_dos_name(std::string_view name, bool allow_wildcards) {
    if (name.empty()) return false;
    for (char ch : name) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass; as negative chars they would count as
        // control characters.
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || Forbidden.find(ch) != std::string_view::npos) return false;
        if (!allow_wildcards && (ch == '*' || ch == '?')) return false;
    }
    return true;
}

bool has_wildcards(std::string_view name) {
    return name.find_first_of("*?") != name.npos;
}

bool same_name(std::string_view a, std::string_view b) {
    return a == b || folded(a) == folded(b);
}

bool wildcard_match(std::string_view pattern, std::string_view name) {
    const std::u32string p = folded(pattern);
    const std::u32string n = folded(name);
    if (glob(p, n)) return true;
    const bool dotless = n.find(U'.') == std::u32string::npos;
    if (!dotless) return false;
    std::u32string_view pv = p;
    // README fails *.* as written for want of a dot; with .* cut off, * matches it.
    if (pv.size() >= 2 && pv.substr(pv.size() - 2) == U".*")
        return glob(pv.substr(0, pv.size() - 2), n);
    if (pv.size() >= 2 && pv.back() == U'.') return glob(pv.substr(0, pv.size() - 1), n);
    return false;
}

} // namespace platform::sys::detail
