/*
 * Converts between Windows-1252 bytes and UTF-8 by way of code points, one character at a time.
 * ansi_to_utf8 maps a byte with ansi_char and encodes it with append_utf8; utf8_to_ansi decodes
 * with next_utf8 and finds the byte with ansi_byte. Both directions read the one HighBlock table,
 * which keeps them inverse to each other.
 */
#include "platform/sys/codepage.h"

#include <array>
#include <cstdint>

namespace platform::sys {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// The bytes 0x80 to 0x9F; zero marks the five without a character, which stand for the
// control characters of the same value, so that every byte survives a round trip.
constexpr std::array<char32_t, 32> HighBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,      //
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char32_t ansi_char(unsigned char b) {
    // Outside this block the byte is its own code point. Inside it, 0x80 gives U+20AC, while 0x81
    // has a zero entry and stays U+0081.
    if (b < 0x80 || b >= 0xA0) return b;
    const char32_t c = HighBlock[b - 0x80];
    return c ? c : b;
}

// The byte of c, or nothing when Windows-1252 has no place for it.
std::optional<unsigned char> ansi_byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    // Only 0x80 to 0x9F get this far below 0xA0. U+0081 keeps its byte, but U+0080 ends with
    // nothing, since byte 0x80 already means U+20AC.
    if (c < 0xA0 && HighBlock[c - 0x80] == 0) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < HighBlock.size(); ++i) {
        if (HighBlock[i] != 0 && HighBlock[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

// The caller must keep i below s.size(), as the lead byte is read without a check.
std::optional<char32_t> next_utf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t c = 0;
    // The smallest value that needs the sequence's length. C0 AF decodes to 0x2F, which is below
    // 0x80, and is refused as overlong.
    char32_t min = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        len = 2, c = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        len = 3, c = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        len = 4, c = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    if (s.size() - i < len) {
        ++i;
        return std::nullopt;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so good characters after it are still found: E2 41 42
            // gives nothing, then A, then B.
            ++i;
            return std::nullopt;
        }
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += len;
    return c;
}

void append_utf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    auto put = [&out](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        // Each later byte carries six bits, highest first: U+20AC becomes E2 82 AC.
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xF0 | (c >> 18));
        put(0x80 | ((c >> 12) & 0x3F));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
}

std::string ansi_to_utf8(std::string_view ansi) {
    std::string out;
    out.reserve(ansi.size());
    for (char b : ansi) append_utf8(out, ansi_char(static_cast<unsigned char>(b)));
    return out;
}

std::string utf8_to_ansi(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // next_utf8 moves i on even when it fails, so the loop ends. A cut-off E2 82 at the end costs
    // one step per byte and gives two question marks.
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = next_utf8(utf8, i);
        auto b = c ? ansi_byte(*c) : std::nullopt;
        out.push_back(b ? static_cast<char>(*b) : '?');
    }
    return out;
}

bool ansi_can_hold(char32_t c) {
    return ansi_byte(c).has_value();
}

} // namespace platform::sys
