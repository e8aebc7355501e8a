#include "progman/menu_files.h"

#include <cstdint>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace progman {
namespace {

namespace fs = std::filesystem;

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
    for (int i = 7; i >= 0; --i, h >>= 4) out[static_cast<std::size_t>(i)] = digits[h & 0xF];
    return out;
}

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
    return out.empty() ? "x" : out;
}

fs::path home() {
    if (const char* h = std::getenv("HOME"); h && h[0] == '/') return h;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

fs::path base_dir(const char* variable, const char* fallback) {
    if (const char* v = std::getenv(variable); v && v[0] == '/') return v;
    return home() / fallback;
}

} // namespace

MenuLocations MenuLocations::from_environment() {
    const fs::path data = base_dir("XDG_DATA_HOME", ".local/share");
    const fs::path config = base_dir("XDG_CONFIG_HOME", ".config");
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
