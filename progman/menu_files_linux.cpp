#include "progman/menu_files.h"

#include "platform/sys/user_dirs.h"

#include <cstdint>
#include <cstdlib>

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

} // namespace

MenuLocations MenuLocations::from_environment() {
    const fs::path data = platform::sys::user_data_directory();
    const fs::path config = platform::sys::xdg_directory("XDG_CONFIG_HOME", ".config");
    return {data / "applications",
            data / "desktop-directories",
            config / "menus" / "applications-merged",
            data / "icons",
            {}};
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
