#include "platform/sys/drive_map.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "platform/sys/user_dirs.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>
#include <unistd.h>

extern char** environ;

namespace platform::sys {
namespace fs = std::filesystem;

namespace {

using DriveTable = std::array<std::optional<fs::path>, 26>;

std::mutex map_mutex;
bool map_loaded = false;
DriveTable drives;

// Roots are kept absolute and with symbolic links resolved, so that the real path of the
// executable is found below them.
fs::path clean_root(const fs::path& dir) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(dir, ec), ec);
    if (ec) p = fs::absolute(dir).lexically_normal();
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

// C: home, Z: /, then every DNK_DRIVE_<letter>; an empty value takes the drive away.
DriveTable read_drive_map() {
    DriveTable t;
    if (auto home = home_directory()) t['C' - 'A'] = clean_root(*home);
    t['Z' - 'A'] = fs::path("/");
    constexpr std::string_view Prefix = "DNK_DRIVE_";
    for (char** e = environ; e && *e; ++e) {
        std::string_view entry = *e;
        if (entry.size() < Prefix.size() + 2 || !entry.starts_with(Prefix)) continue;
        const char letter = entry[Prefix.size()];
        if (entry[Prefix.size() + 1] != '=' || !std::isalpha(static_cast<unsigned char>(letter)))
            continue;
        const std::string_view value = entry.substr(Prefix.size() + 2);
        auto& slot = t[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
        if (value.empty())
            slot.reset();
        else
            slot = clean_root(fs::path(value));
    }
    return t;
}

const DriveTable& table_locked() {
    if (!map_loaded) {
        drives = read_drive_map();
        map_loaded = true;
    }
    return drives;
}

bool is_below(const fs::path& p, const fs::path& root, fs::path& rest) {
    auto pi = p.begin();
    for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
        if (ri->empty()) continue; // the empty name after a trailing separator
        if (pi == p.end() || *pi != *ri) return false;
    }
    rest.clear();
    for (; pi != p.end(); ++pi) {
        if (!pi->empty()) rest /= *pi;
    }
    return true;
}

} // namespace

std::optional<fs::path> drive_root(char letter) {
    const int c = std::toupper(static_cast<unsigned char>(letter));
    if (c < 'A' || c > 'Z') return std::nullopt;
    std::lock_guard lock(map_mutex);
    return table_locked()[c - 'A'];
}

void reload_drive_map() {
    std::lock_guard lock(map_mutex);
    drives = read_drive_map();
    map_loaded = true;
}

namespace detail {

std::optional<DriveHit> drive_containing(const fs::path& p) {
    std::lock_guard lock(map_mutex);
    const DriveTable& t = table_locked();
    std::optional<DriveHit> best;
    std::ptrdiff_t best_depth = -1;
    for (int i = 0; i < 26; ++i) {
        if (!t[i]) continue;
        fs::path rest;
        if (!is_below(p, *t[i], rest)) continue;
        const auto depth = std::distance(t[i]->begin(), t[i]->end());
        if (depth > best_depth) {
            best = DriveHit{static_cast<char>('A' + i), *t[i], rest};
            best_depth = depth;
        }
    }
    return best;
}

} // namespace detail

std::string to_dos(const fs::path& host_path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(host_path, ec), ec);
    if (ec) p = fs::absolute(host_path).lexically_normal();
    auto hit = detail::drive_containing(p);
    if (!hit) throw DosError(dos::PathNotFound);
    std::string dos{hit->letter, ':', '\\'};
    bool first = true;
    for (const auto& part : hit->rest) {
        if (!first) dos += '\\';
        dos += part.string();
        first = false;
    }
    return dos;
}

std::string module_file_name() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) throw DosError(dos::FileNotFound);
    return to_dos(exe);
}

} // namespace platform::sys
