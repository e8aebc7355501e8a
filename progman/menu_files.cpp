/*
 * Turns group names and item titles into ids that serve as file names, and finds the user's
 * directories for the menu files. An id joins a readable slug, which different names may share,
 * with a hash of the whole name. An item's id begins with its group's, so one title in two groups
 * gives two ids.
 */
#include "progman/menu_files.h"

#include "platform/sys/user_dirs.h"

#include <cstdint>
#include <cstdlib>

namespace progman {
namespace {

namespace fs = std::filesystem;

// ASCII only and independent of the locale, so a name keeps its id when the locale changes.
char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// FNV-1a, 32 bits, of the text in lower case.
std::string hash_of(std::string_view s) {
    std::uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(lower(c));
        h *= 16777619u;
    }
    static const char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    // Filled from the right with the lowest four bits first, so 0x1a gives "0000001a".
    for (int i = 7; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 0xF];
    return out;
}

// Each run of other bytes becomes one hyphen, with none at either end: "RX - Spiele!" gives
// "rx-spiele".
std::string slug(std::string_view s) {
    std::string out;
    for (char c : s) {
        c = lower(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain)
            out += c;
        else if (!out.empty() && out.back() != '-')
            out += '-';
        if (out.size() >= 32) break;
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    // A name without ASCII letters or digits still needs a slug; its hash carries the difference.
    return out.empty() ? "x" : out;
}

} // namespace

MenuLocations MenuLocations::from_environment() {
    const fs::path data = platform::sys::user_data_directory();
    const fs::path config = platform::sys::xdg_directory("XDG_CONFIG_HOME", ".config");
    return {data / "applications", data / "desktop-directories",
            config / "menus" / "applications-merged"};
}

std::string group_id(std::string_view group_name) {
    return "dnk-" + slug(group_name) + "-" + hash_of(group_name);
}

std::string group_category(std::string_view group_id) {
    return "X-" + std::string(group_id);
}

std::string item_id(std::string_view group_id, std::string_view title) {
    return std::string(group_id) + "-" + slug(title) + "-" + hash_of(title);
}

} // namespace progman
