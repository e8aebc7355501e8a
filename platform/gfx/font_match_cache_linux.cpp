/*
 * Remembers which face fontconfig chose for each key, and holds the text format and the file
 * writing that the glyph cache shares. Reading goes from the file through parse to checks of
 * environment and stamps, and the members are filled only when all of them pass. Storing goes the
 * other way: the answer enters the map, the stamps are gathered anew, and format's text replaces
 * the file. Only store and its helper call fontconfig, so a run answered from the cache does not
 * load it through this code.
 */
#include "platform/gfx/font_match_cache.h"

#include "platform/gfx/font_libraries_linux.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/outside_file.h"
#include "platform/sys/program_names.h"
#include "platform/sys/replace_file.h"
#include "platform/sys/user_dirs.h"

#include <charconv>
#include <cstdlib>
#include <set>
#include <span>
#include <sys/stat.h>

namespace platform::gfx::detail {

namespace sys = platform::sys;

namespace {

constexpr std::string_view magic = "font-matches 1";
constexpr std::string_view env_prefix = "env\t";

// Tabs and newlines separate fields and lines, and the format has no escape for them.
bool plain(const std::string& s) {
    return s.find_first_of("\t\n") == std::string::npos;
}

// The pieces are views into `text`, which must outlive them. Empty pieces are kept: "a", two tabs
// and "b" give three pieces. There is at least one piece even for empty text, so f[0] in parse
// exists.
std::vector<std::string_view> split(std::string_view text, char at) {
    std::vector<std::string_view> out;
    for (;;) {
        const auto end = text.find(at);
        out.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return out;
        text.remove_prefix(end + 1);
    }
}

// A whole field as a number, or nothing.
template <class T>
std::optional<T> number(std::string_view field) {
    T value{};
    const auto [end, err] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character that does not fit, so "12x" ends early and is
    // refused; an empty field or a number too large for T sets the error.
    if (err != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// Reads by position and needs the seven fields that parse has counted: the word "match", key,
// file, index, family, weight, slant. A negative index is refused.
std::optional<Match> match_of(const std::vector<std::string_view>& f) {
    const auto index = number<int>(f[3]), weight = number<int>(f[5]), slant = number<int>(f[6]);
    if (!index || *index < 0 || !weight || !slant) return std::nullopt;
    return Match{std::string(f[2]), std::string(f[4]), *index, *weight, *slant};
}

void add_all(std::set<std::string>& to, FcStrList* list) {
    // Comes before the library is asked for, so that a null list needs no loaded fontconfig.
    if (!list) return;
    const FontconfigCalls& fc = *fontconfig(); // a list of fontconfig's: it is loaded
    while (FcChar8* s = fc.FcStrListNext(list)) to.insert(reinterpret_cast<const char*>(s));
    // Frees the list, whose strings have been copied into the set by now.
    fc.FcStrListDone(list);
}

} // namespace

MatchCache::MatchCache(std::string path) : path_(std::move(path)) {
    read();
}

std::string MatchCache::default_path() {
    // Without a home of its own the program keeps no cache rather than writing under /, and a
    // program that has not named itself has no folder for it.
    const std::string_view folder = sys::program_names().folder;
    const char* v = std::getenv("XDG_CACHE_HOME");
    // A relative or empty XDG_CACHE_HOME counts as none, and a home directory is then required.
    if (folder.empty() || (!(v && v[0] == '/') && !sys::home_directory())) return {};
    return (sys::xdg_directory("XDG_CACHE_HOME", ".cache") / folder / "font-matches").string();
}

std::string MatchCache::key_for(std::string_view family, int height, bool bold, bool italic) {
    // "arial" at height 13 in bold gives "arial/13/bold"; a regular upright font has nothing after
    // the height.
    return std::string(family) + "/" + std::to_string(height) + (bold ? "/bold" : "") +
           (italic ? "/italic" : "");
}

long long MatchCache::mtime_of(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return -1;
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::string MatchCache::environment() {
    std::string out;
    for (const char* name : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        const char* v = std::getenv(name);
        // Each value ends in a tab, so a text that moves from one variable to another changes the
        // result. Unset and empty give the same.
        out += std::string(v ? v : "") + "\t";
    }
    return out;
}

std::optional<Match> MatchCache::find(const std::string& key) const {
    const auto it = matches_.find(key);
    if (it == matches_.end()) return std::nullopt;
    // A copy, which stays good after a later store or forget.
    return it->second;
}

std::optional<MatchCache::Contents> MatchCache::parse(std::string_view text) {
    std::vector<std::string_view> lines = split(text, '\n');
    // The last line ends in a newline like every other.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    // The magic and the environment line are required; a file with no stamps or matches after them
    // is still valid.
    if (lines.size() < 2 || lines[0] != magic || !lines[1].starts_with(env_prefix))
        return std::nullopt;
    Contents c;
    // Taken whole and not split, so it may contain tabs, as environment() does. The glyph cache
    // keeps the name of its drawing code here.
    c.environment = lines[1].substr(env_prefix.size());
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const auto f = split(lines[i], '\t');
        if (f[0] == "stamp" && f.size() == 3) {
            const auto mtime = number<long long>(f[1]);
            if (!mtime) return std::nullopt;
            c.stamps.push_back({std::string(f[2]), *mtime});
        } else if (f[0] == "match" && f.size() == 7) {
            auto m = match_of(f);
            if (!m) return std::nullopt;
            // When a key comes twice, the later line wins and one entry remains.
            c.matches[std::string(f[1])] = std::move(*m);
        } else {
            // Anything unknown makes the whole text invalid, so no caller gets a partial result.
            return std::nullopt;
        }
    }
    return c;
}

// The inverse of parse. It does not check the strings, so callers must have kept tabs and newlines
// out of names and paths. The result ends in a newline, on which the glyph cache relies to form
// the empty line after its header.
std::string MatchCache::format(const Contents& c) {
    // Appended piece by piece: a string stream would start the standard library's locales.
    std::string out = std::string(magic) + "\n" + std::string(env_prefix) + c.environment + "\n";
    for (const Stamp& s : c.stamps)
        out += "stamp\t" + std::to_string(s.mtime) + "\t" + s.path + "\n";
    for (const auto& [key, m] : c.matches)
        out += "match\t" + key + "\t" + m.file + "\t" + std::to_string(m.index) + "\t" + m.family +
               "\t" + std::to_string(m.weight) + "\t" + std::to_string(m.slant) + "\n";
    return out;
}

void MatchCache::read() {
    if (path_.empty()) return;
    const auto text = sys::read_outside_file(path_, MaxFileBytes);
    if (!text) return;
    auto c = parse(*text);
    // The environment is compared before the stamps, which cost a stat each.
    if (!c || c->environment != environment()) return;
    // Something fontconfig's answer depends on has changed: ask it again.
    for (const Stamp& s : c->stamps)
        if (mtime_of(s.path) != s.mtime) return;
    matches_ = std::move(c->matches);
    stamps_ = std::move(c->stamps);
}

void MatchCache::store(const std::string& key, const Match& m, FcConfig* config) {
    // Such an answer is not kept in memory either, so find will not return it later.
    if (!plain(key) || !plain(m.file) || !plain(m.family)) return;
    matches_[key] = m;
    std::set<std::string> paths;
    // A configuration of fontconfig's: it is loaded.
    const FontconfigCalls& fc = *fontconfig();
    add_all(paths, fc.FcConfigGetConfigFiles(config));
    add_all(paths, fc.FcConfigGetConfigDirs(config));
    add_all(paths, fc.FcConfigGetFontDirs(config));
    add_all(paths, fc.FcConfigGetCacheDirs(config));
    // The file is rewritten whole, so the font files of earlier answers must be stamped again
    // along with the new one.
    for (const auto& [k, match] : matches_) paths.insert(match.file);
    // Built from nothing, so that paths which no answer or configuration names any more drop out.
    stamps_.clear();
    for (const std::string& p : paths)
        if (plain(p)) stamps_.push_back({p, mtime_of(p)});
    write();
}

void MatchCache::write() const {
    if (path_.empty()) return;
    write_cache_file(path_, format({environment(), stamps_, matches_}));
}

void write_cache_file(const std::string& path, std::string_view bytes) {
    // "/h/.cache/p/glyphs" gives "/h/.cache/p" and then "/h/.cache". The upper folder has to be
    // made first, and mkdir failing because a folder exists does no harm.
    const std::string dir = path.substr(0, path.rfind('/'));
    const std::string parent = dir.substr(0, dir.rfind('/'));
    ::mkdir(parent.c_str(), 0700);
    ::mkdir(dir.c_str(), 0700);
    // Replaced whole, so that a reader never sees half of it, and what a killed write left is
    // swept; a cache that cannot be written is only slower next time.
    try {
        sys::replace_host_file(path, std::as_bytes(std::span(bytes.data(), bytes.size())));
    } catch (const sys::DosError&) {
    }
}

} // namespace platform::gfx::detail
