// The font-match cache as the game reads it from the user's cache directory: whatever the file
// holds, an answer that comes out is one the file says, and a text that reads is written back
// to a text that reads the same.

#include "fuzz_support.h"
#include "platform/gfx/font_match_cache.h"

#include <string_view>

using platform::gfx::detail::MatchCache;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto contents = MatchCache::parse(text);
    const std::string path = (dnk::fuzz::drive().root() / "font-matches").string();
    dnk::fuzz::drive().put("font-matches", {data, size});
    const MatchCache cache(path);
    if (!contents) return 0;
    for (const auto& [key, match] : contents->matches) {
        const auto found = cache.find(key);
        FUZZ_CHECK(!found || *found == match);
    }
    FUZZ_CHECK(MatchCache::parse(MatchCache::format(*contents)) == contents);
    return 0;
}
