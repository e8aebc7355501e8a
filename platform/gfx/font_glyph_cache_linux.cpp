/*
 * Carries drawn glyphs from one run to the next in one file: a text header in the match cache's
 * format, then an encoded atlas. The constructor reads that file and takes all of it or none; find
 * and keep then work on the map in memory, and the disk is touched again only by save. Keys in the
 * header and faces in the atlas are paired by position alone, so parse and format must both walk
 * the fonts in the map's key order.
 */
#include "platform/gfx/font_glyph_cache.h"

#include "platform/sys/outside_file.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string_view>

namespace platform::gfx::detail {

namespace {

// The newline belongs to it, so that a first line such as "glyphs 12" does not pass.
constexpr std::string_view magic = "glyphs 1\n";

} // namespace

GlyphCache::GlyphCache(std::string path, std::string drawn_by, std::vector<std::string> renderer)
    : path_(std::move(path)), drawn_by_(std::move(drawn_by)), renderer_(std::move(renderer)) {
    // Runs last because it compares the file with drawn_by_ and renderer_.
    read();
}

std::string GlyphCache::default_path() {
    const std::string matches = MatchCache::default_path();
    if (matches.empty()) return {};
    // Keeps the folder with its slash: "/h/.cache/p/font-matches" becomes "/h/.cache/p/glyphs".
    return matches.substr(0, matches.rfind('/') + 1) + "glyphs";
}

std::optional<GlyphCache::Contents> GlyphCache::parse(std::span<const std::uint8_t> bytes) {
    const std::string_view all(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!all.starts_with(magic)) return std::nullopt;
    // The header has no empty line of its own, so the first one ends it.
    const std::size_t end = all.find("\n\n", magic.size());
    if (end == std::string_view::npos) return std::nullopt;
    // The header keeps its last newline and loses the empty line. With the magic's 9 bytes and the
    // pair found at 100, the header is bytes 9 to 100 and the atlas starts at 102.
    const auto header = MatchCache::parse(all.substr(magic.size(), end + 1 - magic.size()));
    if (!header) return std::nullopt;
    atlas::Atlas glyphs;
    try {
        glyphs = atlas::decode(bytes.subspan(end + 2));
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    // Guards the indexing below. Two match lines with one key leave a single entry in the header,
    // so a file with a face for each is refused here.
    if (glyphs.faces.size() != header->matches.size()) return std::nullopt;
    Contents c{header->environment, header->stamps, {}};
    std::size_t i = 0;
    for (const auto& [key, face] : header->matches)
        c.fonts.emplace(key, Entry{face, std::move(glyphs.faces[i++])});
    return c;
}

std::vector<std::uint8_t> GlyphCache::format(const Contents& c) {
    MatchCache::Contents header{c.drawn_by, c.stamps, {}};
    atlas::Atlas glyphs;
    for (const auto& [key, entry] : c.fonts) {
        header.matches.emplace(key, entry.face);
        glyphs.faces.push_back(entry.glyphs);
    }
    // The header already ends in a newline; the one added here makes the empty line that parse
    // looks for.
    const std::string text = std::string(magic) + MatchCache::format(header) + "\n";
    std::vector<std::uint8_t> out(text.begin(), text.end());
    const std::vector<std::uint8_t> atlas_bytes = atlas::encode(glyphs);
    out.insert(out.end(), atlas_bytes.begin(), atlas_bytes.end());
    return out;
}

void GlyphCache::read() {
    if (path_.empty()) return;
    const auto bytes = sys::read_outside_file(path_, MaxFileBytes);
    if (!bytes) return;
    auto c = parse({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (!c || c->drawn_by != drawn_by_) return;
    // Glyphs of another FreeType or another face file: drawn afresh.
    for (const MatchCache::Stamp& s : c->stamps)
        if (MatchCache::mtime_of(s.path) != s.mtime) return;
    // The loop above checks only the stamps that are there. A file that leaves out the stamp of a
    // renderer, or below of a face, would otherwise pass unchecked.
    for (const std::string& file : renderer_)
        if (std::none_of(c->stamps.begin(), c->stamps.end(),
                         [&](const MatchCache::Stamp& s) { return s.path == file; }))
            return;
    for (const auto& [key, entry] : c->fonts)
        if (std::none_of(c->stamps.begin(), c->stamps.end(),
                         [&](const MatchCache::Stamp& s) { return s.path == entry.face.file; }))
            return;
    fonts_ = std::move(c->fonts);
}

const atlas::AtlasFace* GlyphCache::find(const std::string& key, const Match& face) const {
    const auto it = fonts_.find(key);
    // The whole match must be equal, index, weight and slant included. The pointer leads into
    // fonts_, so a later keep under the same key changes what it shows.
    return it != fonts_.end() && it->second.face == face ? &it->second.glyphs : nullptr;
}

void GlyphCache::keep(const std::string& key, const Match& face, atlas::AtlasFace glyphs) {
    fonts_[key] = Entry{face, std::move(glyphs)};
}

void GlyphCache::save() const {
    if (path_.empty()) return;
    // A name that the cache's text cannot hold keeps the whole cache from being written.
    const auto plain = [](const std::string& s) { return s.find_first_of("\t\n") == s.npos; };
    // A set, so that a face file shared by several fonts is stamped once.
    std::set<std::string> files(renderer_.begin(), renderer_.end());
    for (const auto& [key, entry] : fonts_) {
        if (!plain(key) || !plain(entry.face.family)) return;
        files.insert(entry.face.file);
    }
    if (!plain(drawn_by_)) return;
    Contents c{drawn_by_, {}, fonts_};
    for (const std::string& f : files) {
        if (!plain(f)) return;
        // A file that is missing now is stamped -1, which read accepts for as long as it stays
        // missing.
        c.stamps.push_back({f, MatchCache::mtime_of(f)});
    }
    const std::vector<std::uint8_t> bytes = format(c);
    write_cache_file(path_, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace platform::gfx::detail
