/*
 * Makes and recognises temporary names of the form dot, target, dot, eight lowercase hex digits.
 * Both functions must agree on it, or leftovers would not be found again.
 */
#include "platform/sys/temp_name.h"

#include <algorithm>
#include <cstdint>
#include <random>

namespace platform::sys::detail {

namespace {

constexpr std::string_view Digits = "0123456789abcdef";
constexpr std::size_t DigitCount = 8;

} // namespace

std::string temp_name_for(std::string_view target) {
    static std::random_device random;
    std::uint32_t r = random();
    std::string name = "." + std::string(target) + ".";
    // Takes the lowest four bits first, so 0x1234abcd is written "dcba4321".
    for (std::size_t i = 0; i < DigitCount; ++i, r >>= 4) name += Digits[r & 0xF];
    return name;
}

bool is_temp_name_for(std::string_view name, std::string_view target) {
    // For "a.txt" the prefix is 7 and the full length 15; testing the length first keeps the
    // indexing in range.
    const std::size_t prefix = target.size() + 2;
    if (name.size() != prefix + DigitCount || name[0] != '.' || name[prefix - 1] != '.' ||
        name.substr(1, target.size()) != target)
        return false;
    const std::string_view digits = name.substr(prefix);
    return std::all_of(digits.begin(), digits.end(),
                       [](char c) { return Digits.find(c) != std::string_view::npos; });
}

} // namespace platform::sys::detail
