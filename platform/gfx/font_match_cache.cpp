/*
 * Remembers which face fontconfig chose for each key, in a map and in a text file of tab-separated
 * lines. The constructor reads the file and adopts it only when the magic, the environment and
 * every stamp still hold; find then answers from the map alone. Each accepted store adds an
 * answer, gathers anew the paths that the answers depend on and rewrites the whole file. The
 * format has no escaping, so an answer whose strings hold a tab or newline is turned away before
 * it gets into the map.
 */
#include "platform/gfx/font_match_cache.h"

#include "platform/sys/user_dirs.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::gfx::detail {

namespace sys = platform::sys;

namespace {

constexpr const char* magic = "font-matches 1";

bool plain(const std::string& s) {
    return s.find_first_of("\t\n") == std::string::npos;
}

// Cuts a line at its tabs and keeps empty fields, so n tabs give n + 1 fields. Even an empty line
// gives one, which is why read may look at f[0] before it checks the size.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string::size_type from = 0;
    for (;;) {
        const auto tab = line.find('\t', from);
        // Without a further tab the length is npos less from, still far past the end, and substr
        // cuts it to the rest of the line.
        out.push_back(line.substr(from, tab - from));
        if (tab == std::string::npos) return out;
        from = tab + 1;
    }
}

void add_all(std::set<std::string>& to, FcStrList* list) {
    if (!list) return;
    while (FcChar8* s = FcStrListNext(list)) to.insert(reinterpret_cast<const char*>(s));
    // Frees the list; the set holds its own copies of the strings by now.
    FcStrListDone(list);
}

} // namespace

MatchCache::MatchCache(std::string path) : path_(std::move(path)) {
    read();
}

std::string MatchCache::default_path() {
    // Without a home of its own the program keeps no cache rather than writing under /.
    const char* v = std::getenv("XDG_CACHE_HOME");
    // Only an absolute XDG_CACHE_HOME counts; if it is unset, empty or relative, a home directory
    // is needed.
    if (!(v && v[0] == '/') && !sys::home_directory()) return {};
    return (sys::xdg_directory("XDG_CACHE_HOME", ".cache") / "denko-maxidrall" / "font-matches")
        .string();
}

long long MatchCache::mtime_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    // 2 s and 5 ns give 2000000005, so two changes within one second can still be told apart where
    // the file system records them.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::string MatchCache::environment() {
    std::string out;
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        const char* v = std::getenv(name);
        // The tab after each value keeps the three apart, so the same text in another variable
        // gives another result. An unset variable and an empty one look alike.
        out += std::string(v ? v : "") + "\t";
    }
    return out;
}

std::optional<Match> MatchCache::find(const std::string& key) const {
    const auto it = matches_.find(key);
    if (it == matches_.end()) return std::nullopt;
    return it->second;
}

void MatchCache::read() {
    if (path_.empty()) return;
    std::ifstream in(path_);
    std::string line;
    if (!std::getline(in, line) || line != magic) return;
    if (!std::getline(in, line) || line != "env\t" + environment()) return;
    // Filled aside, so that a return halfway leaves the members empty rather than partly loaded.
    std::map<std::string, Match> matches;
    std::vector<Stamp> stamps;
    while (std::getline(in, line)) {
        const auto f = fields(line);
        if (f[0] == "stamp" && f.size() == 3) {
            const Stamp s{f[2], std::atoll(f[1].c_str())};
            // Something fontconfig's answer depends on has changed: ask it again.
            if (mtime_of(s.path) != s.mtime) return;
            stamps.push_back(s);
        } else if (f[0] == "match" && f.size() == 7) {
            matches[f[1]] = Match{f[2], f[4], std::atoi(f[3].c_str()), std::atoi(f[5].c_str()),
                                  std::atoi(f[6].c_str())};
        } else {
            // One line of an unknown kind or with the wrong number of fields discards the whole
            // file.
            return;
        }
    }
    matches_ = std::move(matches);
    stamps_ = std::move(stamps);
}

void MatchCache::store(const std::string& key, const Match& m, FcConfig* config) {
    if (!plain(key) || !plain(m.file) || !plain(m.family)) return;
    matches_[key] = m;
    std::set<std::string> paths;
    add_all(paths, FcConfigGetConfigFiles(config));
    add_all(paths, FcConfigGetConfigDirs(config));
    add_all(paths, FcConfigGetFontDirs(config));
    add_all(paths, FcConfigGetCacheDirs(config));
    // Includes the files of earlier answers, since the stamps are rebuilt from nothing below.
    for (const auto& [k, match] : matches_) paths.insert(match.file);
    stamps_.clear();
    for (const std::string& p : paths)
        if (plain(p)) stamps_.push_back({p, mtime_of(p)});
    write();
}

void MatchCache::write() const {
    if (path_.empty()) return;
    // For "/h/.cache/p/font-matches" these are "/h/.cache/p" and "/h/.cache". The upper one is
    // made first, as mkdir makes one level at a time; its failure on a folder that exists is
    // ignored.
    const std::string dir = path_.substr(0, path_.rfind('/'));
    const std::string parent = dir.substr(0, dir.rfind('/'));
    ::mkdir(parent.c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    std::ostringstream out;
    out << magic << "\nenv\t" << environment() << "\n";
    for (const Stamp& s : stamps_) out << "stamp\t" << s.mtime << "\t" << s.path << "\n";
    for (const auto& [key, m] : matches_)
        out << "match\t" << key << "\t" << m.file << "\t" << m.index << "\t" << m.family << "\t"
            << m.weight << "\t" << m.slant << "\n";
    // A new file renamed over the old one, so that a reader never sees half of it.
    std::string temp = path_ + ".XXXXXX";
    // Puts the real name into temp in place of the Xs, and the rename and remove below use it. The
    // file lies in the target's own folder, so the rename stays within one file system.
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return;
    const std::string text = out.str();
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close comes first so that it happens even after a failed write. The rename is reached
    // only when both went well; otherwise the new file is removed and the old one stays.
    if (::close(fd) != 0 || !ok || std::rename(temp.c_str(), path_.c_str()) != 0)
        std::remove(temp.c_str());
}

} // namespace platform::gfx::detail
