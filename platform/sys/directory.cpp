#include "platform/sys/directory.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/dos_name.h"
#include "platform/sys/file.h"
#include "platform/sys/host.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <vector>

namespace platform::sys {
namespace fs = std::filesystem;

struct DirectorySearch::State {
    std::vector<FoundEntry> entries;
    std::size_t next = 0;
    int error = 0;
};

namespace {

// The entry at `host` named `name`, if it is a file or directory the attributes ask for.
std::optional<FoundEntry> entry_for(const fs::path& host, const std::string& name,
                                    unsigned attributes) {
    struct stat st {};
    if (::stat(host.c_str(), &st) != 0) return std::nullopt;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return std::nullopt;
    const unsigned a = detail::dos_attributes(st, name);
    if ((a & attr::Directory) && !(attributes & attr::Directory)) return std::nullopt;
    if ((a & attr::Hidden) && !(attributes & attr::Hidden)) return std::nullopt;
    return FoundEntry{name, a, S_ISDIR(st.st_mode) ? 0 : static_cast<std::int64_t>(st.st_size)};
}

// Splits a pattern into its directory part (which keeps its backslash) and its last name.
std::pair<std::string, std::string> split_last(const std::string& pattern) {
    if (auto pos = pattern.rfind('\\'); pos != std::string::npos)
        return {pattern.substr(0, pos + 1), pattern.substr(pos + 1)};
    if (pattern.size() >= 2 && pattern[1] == ':' &&
        std::isalpha(static_cast<unsigned char>(pattern[0])))
        return {pattern.substr(0, 2), pattern.substr(2)};
    return {std::string(), pattern};
}

std::vector<FoundEntry> list_matching(const std::string& dir, const std::string& pattern,
                                      unsigned attributes) {
    const fs::path host = to_host(dir);
    DIR* d = ::opendir(host.c_str());
    if (!d) throw DosError(errno == ENOENT ? dos::PathNotFound : dos_code_from_errno(errno));
    std::vector<FoundEntry> found;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || !detail::wildcard_match(pattern, name)) continue;
        if (auto entry = entry_for(host / name, name, attributes)) found.push_back(*entry);
    }
    ::closedir(d);
    std::sort(found.begin(), found.end(),
              [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    return found;
}

std::vector<FoundEntry> search(const std::string& dos_pattern, unsigned attributes) {
    const auto [dir, last] = split_last(dos_pattern);
    if (!detail::valid_dos_name(last, true)) throw DosError(dos::PathNotFound);
    if (detail::has_wildcards(last)) return list_matching(dir, last, attributes);
    if (last == "." || last == "..") return {};
    const fs::path host = to_host(dos_pattern);
    if (auto entry = entry_for(host, host.filename().string(), attributes)) return {*entry};
    struct stat st {};
    if (::stat(host.parent_path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        throw DosError(dos::PathNotFound);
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
        if (state_->error == 0) state_->error = dos::NoMoreFiles;
        return std::nullopt;
    }
    return state_->entries[state_->next++];
}

int DirectorySearch::error() const noexcept {
    if (state_->error == 0 && state_->next >= state_->entries.size()) return dos::NoMoreFiles;
    return state_->error;
}

void make_directory(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    if (::mkdir(host.c_str(), 0777) == 0) return;
    throw DosError(errno == ENOENT ? dos::PathNotFound : dos_code_from_errno(errno));
}

void make_directories(const std::string& dos_path) {
    const fs::path host = to_host(dos_path);
    std::error_code ec;
    if (fs::is_directory(host, ec)) return;
    fs::path made;
    for (const fs::path& part : host) {
        made /= part;
        if (fs::is_directory(made, ec)) continue;
        if (::mkdir(made.c_str(), 0777) != 0 && errno != EEXIST)
            throw DosError(errno == ENOENT ? dos::PathNotFound : dos_code_from_errno(errno));
        if (!fs::is_directory(made, ec)) throw DosError(dos::AccessDenied);
    }
}

std::int64_t disk_free(int drive) {
    if (drive == 0) drive = 'C' - 'A' + 1;
    if (drive < 1 || drive > 26) return -1;
    const auto root = drive_root(static_cast<char>('A' + drive - 1));
    struct statvfs fs_info {};
    if (!root || ::statvfs(root->c_str(), &fs_info) != 0) return -1;
    return static_cast<std::int64_t>(fs_info.f_bavail) *
           static_cast<std::int64_t>(fs_info.f_frsize);
}

unsigned set_error_mode(unsigned mode) {
    return error_mode.exchange(mode);
}

} // namespace platform::sys
