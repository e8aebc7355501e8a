#pragma once
// Windows-1252 ("Windows ANSI") text of the data files, converted where files are read or written,
// and the UTF-8 coding that the rest of the program speaks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform::sys {

// Every byte maps to a character and back; the five bytes without one map to U+0081, U+008D,
// U+008F, U+0090 and U+009D.
std::string ansi_to_utf8(std::string_view ansi);
// Characters that Windows-1252 cannot hold, and broken UTF-8 bytes, become '?'.
std::string utf8_to_ansi(std::string_view utf8);
bool ansi_can_hold(char32_t c);

// Decodes the UTF-8 character at utf8[i] and moves i past it. An invalid, overlong or cut-off
// sequence gives nothing and moves i on by one byte.
std::optional<char32_t> next_utf8(std::string_view utf8, std::size_t& i);
// Appends c in UTF-8; a value that is no character (a surrogate, above U+10FFFF) as U+FFFD.
void append_utf8(std::string& out, char32_t c);

} // namespace platform::sys
