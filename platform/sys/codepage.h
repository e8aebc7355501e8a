#pragma once
// Windows-1252 ("Windows ANSI") text of the data files, converted where files are read or written.

#include <string>
#include <string_view>

namespace platform::sys {

// Every byte maps to a character; the five unassigned bytes map to U+FFFD.
std::string ansi_to_utf8(std::string_view ansi);
// Characters that Windows-1252 cannot hold become '?'.
std::string utf8_to_ansi(std::string_view utf8);
bool ansi_can_hold(char32_t c);

} // namespace platform::sys
