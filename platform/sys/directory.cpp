/*
 * Runs the whole search while a DirectorySearch is constructed and hands out the stored entries
 * one by one, so later changes on the host do not show in it. Failures inside the search travel as
 * DosError up to the constructor, which keeps only their code. Creating directories, in contrast,
 * lets DosError reach the caller. The error mode is a single atomic value shared by the process.
 */
#include "platform/sys/directory.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/dos_name.h"
#include "platform/sys/file.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <vector>

namespace platform::sys {
namespace fs = std::filesystem;

// next counts the entries already handed out and never passes entries.size(). error stays 0 after
// a successful search until next() runs off the end.
struct DirectorySearch::State {
    std::vector<FoundEntry> entries;
    std::size_t next = 0;
    int error = 0;
};

namespace {

// The entry at `host` named `name`, if it is a file or directory the attributes ask for.
std::optional<FoundEntry> entry_for(const fs::path& host, const std::string& name,
                                    unsigned attributes) {
    const auto e = detail::host_entry(host, name);
    if (!e) return std::nullopt;
    // A bit filters only when the entry has it: a hidden directory needs both bits asked for,
    // while a read-only file passes with attributes 0.
    if ((e->attributes & attr::Directory) && !(attributes & attr::Directory)) return std::nullopt;
    if ((e->attributes & attr::Hidden) && !(attributes & attr::Hidden)) return std::nullopt;
    return FoundEntry{name, e->attributes, e->size};
}

// Splits a pattern into its directory part (which keeps its backslash) and its last name.
std::pair<std::string, std::string> split_last(const std::string& pattern) {
    if (auto pos = pattern.rfind('\\'); pos != std::string::npos)
        return {pattern.substr(0, pos + 1), pattern.substr(pos + 1)};
    // Without a backslash a drive prefix is still cut off: C:*.TXT gives C: and *.TXT.
    if (pattern.size() >= 2 && pattern[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(pattern[0])))
        return {pattern.substr(0, 2), pattern.substr(2)};
    return {std::string(), pattern};
}

std::vector<FoundEntry> list_matching(const std::string& dir, const std::string& pattern,
                                      unsigned attributes) {
    const fs::path host = to_host(dir);
    std::vector<FoundEntry> found;
    for (const std::string& name : detail::host_names_in(host)) {
        if (!detail::wildcard_match(pattern, name)) continue;
        if (auto entry = entry_for(host / host_path(name), name, attributes))
            found.push_back(*entry);
    }
    // Strings compare as unsigned bytes, so B comes before a, and a UTF-8 umlaut after every ASCII
    // letter.
    std::sort(found.begin(), found.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    return found;
}

// The last name is checked before the host is touched. An empty one is invalid too, so a pattern
// ending in a backslash fails with PathNotFound.
std::vector<FoundEntry> search(const std::string& dos_pattern, unsigned attributes) {
    const auto [dir, last] = split_last(dos_pattern);
    if (!detail::valid_dos_name(last, true)) throw DosError(dos::PathNotFound);
    if (detail::has_wildcards(last)) return list_matching(dir, last, attributes);
    if (last == "." || last == "..") return {};
    const fs::path host = to_host(dos_pattern);
    if (auto entry = entry_for(host, host_text(host.filename()), attributes)) return {*entry};
    // Nothing found can mean an absent or filtered name, which is an empty result, or a missing
    // parent directory, which is an error.
    if (!detail::host_directory_exists(host.parent_path())) throw DosError(dos::PathNotFound);
    return {};
}

std::atomic<unsigned> error_mode{0};

} // namespace

DirectorySearch::DirectorySearch(const std::string& dos_pattern, unsigned attributes)
    : state_(std::make_unique<State>()) {
    try {
        state_->entries = search(dos_pattern, attributes);
        if (state_->entries.empty()) state_->error = dos::NoMoreFiles;
    } catch (const DosError& e) {
        state_->error = e.code();
    }
}

DirectorySearch::~DirectorySearch() = default;

std::optional<FoundEntry> DirectorySearch::next() {
    if (state_->next >= state_->entries.size()) {
        // A code set by the constructor is kept, so error() still tells why the search failed
        // after further calls.
        if (state_->error == 0) state_->error = dos::NoMoreFiles;
        return std::nullopt;
    }
    return state_->entries[state_->next++];
}

int DirectorySearch::error() const noexcept {
    // Switches with the last entry: after the second of two entries was handed out this gives
    // NoMoreFiles, before next() has returned nothing.
    if (state_->error == 0 && state_->next >= state_->entries.size()) return dos::NoMoreFiles;
    return state_->error;
}

void make_directory(const std::string& dos_path) {
    detail::host_make_directory(to_host(dos_path));
}

void make_directories(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    if (detail::host_directory_exists(host)) return;
    fs::path made;
    // Grows the path part by part: for /a/b/c it looks at /, /a, /a/b and /a/b/c, and makes those
    // that are missing.
    for (const fs::path& part : host) {
        made /= part;
        if (detail::host_directory_exists(made)) continue;
        try {
            detail::host_make_directory(made);
        } catch (const DosError&) {
            // Made meanwhile by another, or there as something else.
            if (!detail::host_directory_exists(made)) throw;
        }
    }
}

std::int64_t disk_free(int drive) {
    // Gives 3, which the line with drive_root turns back into 'C'. The range 1 to 26 keeps the
    // letter within A to Z.
    if (drive == 0) drive = 'C' - 'A' + 1;
    if (drive < 1 || drive > 26) return -1;
    const auto root = drive_root(static_cast<char>('A' + drive - 1));
    return root ? detail::host_free_space(*root) : -1;
}

unsigned set_error_mode(unsigned mode) {
    return error_mode.exchange(mode);
}

} // namespace platform::sys
