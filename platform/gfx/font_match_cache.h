#pragma once
// fontconfig's answers kept between runs. Loading fontconfig's configuration costs more than
// anything else at start, and its answers change only when its configuration files, its font
// or cache directories, its environment or the matched font files do: the cache notes the
// modification time of each and is thrown away when any differs.

#include <fontconfig/fontconfig.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform::gfx::detail {

struct Match {
    std::string file, family;
    int index = 0, weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
};

class MatchCache {
  public:
    // The cache in `path` ("" keeps nothing between runs); read at once, kept only if valid.
    explicit MatchCache(std::string path);

    std::optional<Match> find(const std::string& key) const;
    // Adds an answer of `config` and writes the cache again, noting what `config` depends on.
    void store(const std::string& key, const Match& m, FcConfig* config);

    // $XDG_CACHE_HOME (or ~/.cache) / denko-maxidrall / font-matches; "" without a home.
    static std::string default_path();

  private:
    struct Stamp {
        std::string path;
        long long mtime = -1; // nanoseconds; -1 when the path does not exist
    };
    static long long mtime_of(const std::string& path);
    static std::string environment();
    void read();
    void write() const;

    std::string path_;
    std::map<std::string, Match> matches_;
    std::vector<Stamp> stamps_;
};

} // namespace platform::gfx::detail
