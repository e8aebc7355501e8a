#pragma once
// The names Windows takes for a file or folder of the Start menu, told on any host so that the
// rule can be checked everywhere.

#include <string_view>

namespace progman {

// Whether Windows takes `name` (UTF-8) as a file name: not empty and at most 200 bytes, no
// character it forbids, no trailing dot or space (which it would drop), and no device's name
// (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0 to COM9 and LPT0 to LPT9, COM¹ to COM³ and LPT¹
// to LPT³), in any case, with or without an extension and spaces before it.
bool windows_file_name(std::string_view name);

} // namespace progman
