#pragma once
// fontconfig's answers kept between runs. Loading fontconfig's configuration costs more than
// anything else at start, and its answers change only when its configuration files, its font
// or cache directories, its environment or the matched font files do: the cache notes the
// modification time of each and is thrown away when any differs. The cache file is outside
// input: taken only when it is a plain file of a sensible size, and read as text that may say
// anything.

#include <cstddef>
#include <fontconfig/fontconfig.h>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::gfx::detail {

struct Match {
    std::string file, family;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    friend bool operator==(const Match&, const Match&) = default;
};

class MatchCache {
  public:
    // A cache file larger than this is not one of ours.
    static constexpr std::size_t MaxFileBytes = 1 << 20;

    struct Stamp {
        std::string path;
        long long mtime = -1; // nanoseconds; -1 when the path does not exist
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };
    // What a cache file says.
    struct Contents {
        std::string environment;
        std::vector<Stamp> stamps;
        std::map<std::string, Match> matches;
        friend bool operator==(const Contents&, const Contents&) = default;
    };
    // The text of a cache file; nothing when it is not one.
    static std::optional<Contents> parse(std::string_view text);
    static std::string format(const Contents& contents);

    // The cache in `path` ("" keeps nothing between runs); read at once, kept only if valid.
    explicit MatchCache(std::string path);

    // The key of the answer for a font of that family (in lower case), pixel height and style.
    static std::string key_for(std::string_view family, int height, bool bold, bool italic);
    std::optional<Match> find(const std::string& key) const;
    // Adds an answer of `config` and writes the cache again, noting what `config` depends on.
    void store(const std::string& key, const Match& m, FcConfig* config);
    // Drops an answer that no longer holds; the next store writes the cache without it.
    void forget(const std::string& key) { matches_.erase(key); }

    // $XDG_CACHE_HOME (or ~/.cache) / the program's folder / font-matches; "" without a home
    // or before the program has named itself (sys::set_program_names).
    static std::string default_path();
    // A file's modification time in nanoseconds; -1 when the path does not exist.
    static long long mtime_of(const std::string& path);

  private:
    static std::string environment();
    void read();
    void write() const;

    std::string path_;
    std::map<std::string, Match> matches_;
    std::vector<Stamp> stamps_;
};

// Writes a cache file whole, its folder and the one above made where missing: a new file is
// renamed over the old one, so that a reader never sees half of it. A failure leaves the old
// file, and no new one.
void write_cache_file(const std::string& path, std::string_view bytes);

} // namespace platform::gfx::detail
