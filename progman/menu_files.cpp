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

// A name as a plain file name, one to one: letters in lower case and digits stay, every other
// byte becomes '_' and two hex digits. Names that differ (other than in the case of ASCII
// letters) never share a file.
std::string encoded(std::string_view s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (char c : s) {
        c = lower(c);
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        } else {
            const auto b = static_cast<unsigned char>(c);
            out += '_';
            out += digits[b >> 4];
            out += digits[b & 0xF];
        }
    }
    return out;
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

namespace {

// The encoded name, or for a name too long for a file name its first part and a 64-bit
// hash of the whole (FNV-1a, of the text in lower case).
std::string encoded_id(std::string_view prefix, std::string_view name) {
    constexpr std::size_t longest = 200; // ".directory" and the rest still fit into 255 bytes
    std::string id = std::string(prefix) + encoded(name);
    if (id.size() <= longest) return id;
    std::uint64_t h = 14695981039346656037ull;
    for (char c : name) {
        h ^= static_cast<unsigned char>(lower(c));
        h *= 1099511628211ull;
    }
    static const char digits[] = "0123456789abcdef";
    std::string hash(16, '0');
    for (int i = 15; i >= 0; --i, h >>= 4) hash[static_cast<std::size_t>(i)] = digits[h & 0xF];
    return id.substr(0, longest - 17) + "-" + hash;
}

} // namespace

std::string group_id(std::string_view group_name) {
    return encoded_id("dnk-", group_name);
}

std::string group_category(std::string_view group_id) {
    return "X-" + std::string(group_id);
}

std::string item_id(std::string_view group_id, std::string_view title) {
    return encoded_id(std::string(group_id) + "-", title);
}

} // namespace progman
