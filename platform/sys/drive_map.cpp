/*
 * Keeps a table from drive letters to host directories and uses it to turn host paths back into
 * DOS paths. The table is built under a mutex on first use, from the host's own drives and then
 * the environment, and stays until a reload replaces it. Lookups hand out copies, so nothing
 * refers to the table once the lock is released. Roots and queried paths are normalised in the
 * same way before they are compared.
 */
#include "platform/sys/drive_map.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"

#include <cctype>
#include <mutex>
#include <string_view>

namespace platform::sys {
namespace fs = std::filesystem;

namespace {

using detail::DriveTable;

std::mutex map_mutex;
bool map_loaded = false;
DriveTable drives;

// Roots are kept absolute and with symbolic links resolved, so that the real path of the
// executable is found below them.
fs::path clean_root(const fs::path& dir) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(dir, ec), ec);
    if (ec) p = fs::absolute(dir).lexically_normal();
    // A trailing separator leaves an empty file name: "/data/games/" becomes "/data/games", while
    // "/" equals its root path and stays.
    if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
    return p;
}

// The host's own drives, then every DNK_DRIVE_<letter>; an empty value takes the drive away.
DriveTable read_drive_map() {
    DriveTable t = detail::host_drives();
    for (auto& root : t)
        if (root) root = clean_root(*root);
    constexpr std::string_view Prefix = "DNK_DRIVE_";
    for (const auto& [name, value] : detail::host_environment()) {
        // Exactly one character may follow the prefix: DNK_DRIVE_C and DNK_DRIVE_c both set slot
        // 2, DNK_DRIVE_CD is skipped.
        if (name.size() != Prefix.size() + 1 || !name.starts_with(Prefix)) continue;
        const char letter = name.back();
        if (!std::isalpha(static_cast<unsigned char>(letter))) continue;
        auto& slot = t[std::toupper(static_cast<unsigned char>(letter)) - 'A'];
        if (value.empty())
            slot.reset();
        else
            slot = clean_root(host_path(value));
    }
    return t;
}

// The caller must hold map_mutex, also for as long as it uses the returned reference.
const DriveTable& table_locked() {
    if (!map_loaded) {
        drives = read_drive_map();
        map_loaded = true;
    }
    return drives;
}

// Compares whole components, so "/data/games2" is not below "/data/games". On success `rest` holds
// the remaining components, empty when both paths are the same.
bool is_below(const fs::path& p, const fs::path& root, fs::path& rest) {
    auto pi = p.begin();
    for (auto ri = root.begin(); ri != root.end(); ++ri, ++pi) {
        if (ri->empty()) continue; // the empty name after a trailing separator
        if (pi == p.end() || !detail::same_host_name(*pi, *ri)) return false;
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
        // With C: at "/" (depth 1) and D: at "/data/games" (depth 3), a file in the latter belongs
        // to D:. At equal depth the earlier letter stays.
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
    // The separator after the colon is already here, so the loop adds one only between parts: C:
    // with rest "sub/a.txt" gives C:\sub\a.txt, and an empty rest gives C:\.
    std::string dos{hit->letter, ':', '\\'};
    bool first = true;
    for (const auto& part : hit->rest) {
        if (!first) dos += '\\';
        dos += host_text(part);
        first = false;
    }
    return dos;
}

std::string module_file_name() {
    const auto exe = executable_path();
    if (!exe) throw DosError(dos::FileNotFound);
    return to_dos(*exe);
}

} // namespace platform::sys
