#include "progman/windows_name.h"

#include <algorithm>
#include <array>
#include <string>

namespace progman {
namespace {

bool forbidden(char c) {
    return static_cast<unsigned char>(c) < 0x20 ||
           std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
}

// The part of a name that Windows compares with its devices: before the first dot, without the
// spaces that end it, in capitals.
std::string device_part(std::string_view name) {
    std::string stem(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    for (char& c : stem)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return stem;
}

bool device_name(const std::string& stem) {
    static constexpr std::array<std::string_view, 6> named = {"CON", "PRN",    "AUX",
                                                              "NUL", "CONIN$", "CONOUT$"};
    if (std::find(named.begin(), named.end(), stem) != named.end()) return true;
    if (!stem.starts_with("COM") && !stem.starts_with("LPT")) return false;
    const std::string_view number = std::string_view(stem).substr(3);
    // A digit, or a superscript one, two or three (U+00B9, U+00B2, U+00B3).
    return (number.size() == 1 && number[0] >= '0' && number[0] <= '9') || number == "\xC2\xB9" ||
           number == "\xC2\xB2" || number == "\xC2\xB3";
}

} // namespace

bool windows_file_name(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.back() == '.' || name.back() == ' ') return false;
    if (std::any_of(name.begin(), name.end(), forbidden)) return false;
    return !device_name(device_part(name));
}

} // namespace progman
