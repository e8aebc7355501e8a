/*
 * Turns rendered faces into one byte string and reads them back, either all at once or a glyph at
 * a time. Writer and Reader mirror each other field by field, so a change to one needs the same
 * change in the other. The AtlasIndex constructor walks the whole file once, checks it and notes
 * byte offsets; later lookups decode from those offsets without parsing from the start. decode is
 * built on the same index, so both ways of reading share one set of checks. find_face picks the
 * face number that the glyph lookups then take.
 */
#include "platform/gfx/glyph_atlas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace platform::gfx::atlas {

namespace {

constexpr char magic[] = "DNKGLYPH2";
// Leaves out the literal's terminating zero, so nine bytes open the file.
constexpr std::size_t magic_size = sizeof magic - 1;

// Glyphs of monochrome faces are stored one bit a pixel, others one byte.
enum Packing : std::uint8_t { Bytes = 0, Bits = 1 };

// Appends fields to `out` in call order. Nothing marks where a field begins, so the order of calls
// is the format.
class Writer {
  public:
    void u8(unsigned v) { out.push_back(static_cast<std::uint8_t>(v)); }
    // Hinting moves an edge by less than a pixel: one signed byte holds it.
    void i8(int v) {
        if (v < -128 || v > 127) throw std::runtime_error("glyph atlas: edge shift out of range");
        u8(static_cast<std::uint8_t>(v));
    }
    // Lowest byte first, whatever the host's byte order: 258 becomes 2, 1, 0, 0. Shifting the
    // unsigned copy keeps negative values well defined.
    void i32(std::int32_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        for (int s = 0; s < 32; s += 8) u8((u >> s) & 0xFF);
    }
    void str(const std::string& s) {
        i32(static_cast<std::int32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    }
    // The number of coverage bytes is not written: the reader works it out from width times
    // height. The coverage must therefore hold exactly that many pixels, or all that follows is
    // read from the wrong place.
    void glyph(const detail::Glyph& g) {
        i32(g.width);
        i32(g.height);
        i32(g.left);
        i32(g.top);
        i32(g.advance);
        i8(g.lsb_delta);
        i8(g.rsb_delta);
        // An empty coverage, as of a blank, counts as monochrome too and then adds no bytes after
        // the packing.
        const bool mono = std::all_of(g.coverage.begin(), g.coverage.end(),
                                      [](std::uint8_t c) { return c == 0 || c == 255; });
        u8(mono ? Bits : Bytes);
        if (!mono) {
            out.insert(out.end(), g.coverage.begin(), g.coverage.end());
            return;
        }
        // Pixels fill each byte from its highest bit down and run on across rows without padding:
        // a 3 by 3 glyph takes 9 bits, so two bytes.
        unsigned acc = 0;
        int n = 0;
        for (std::uint8_t c : g.coverage) {
            acc = acc << 1 | (c ? 1u : 0u);
            if (++n == 8) {
                u8(acc);
                acc = 0;
                n = 0;
            }
        }
        // Moves the leftover bits to the top of the last byte, where the reader looks for them:
        // one leftover pixel is shifted by 7.
        if (n) u8(acc << (8 - n));
    }
    std::vector<std::uint8_t> out;
};

// Walks bytes that it does not own, so they must outlive it. `at` is the next unread byte and
// never passes the end as long as each read asks need first.
class Reader {
  public:
    explicit Reader(std::span<const std::uint8_t> b) : bytes(b) {}
    void need(std::size_t n) const {
        // Subtracting from the size, rather than adding to `at`, keeps a huge `n` from wrapping
        // round; it relies on `at` being no larger than the size.
        if (bytes.size() - at < n) throw std::runtime_error("glyph atlas: file too short");
    }
    unsigned u8() {
        need(1);
        return bytes[at++];
    }
    // The cast restores the sign that i8 of the writer dropped: 255 reads as -1.
    int i8() { return static_cast<std::int8_t>(u8()); }
    std::int32_t i32() {
        need(4);
        std::uint32_t u = 0;
        for (int s = 0; s < 32; s += 8) u |= static_cast<std::uint32_t>(bytes[at++]) << s;
        return static_cast<std::int32_t>(u);
    }
    // Reads a count and refuses one whose items, at `unit` bytes or more each, could not fit in
    // what is left. Callers size containers by the result, so a damaged count cannot ask for more
    // items than the file has bytes.
    std::size_t count(std::size_t unit) {
        const std::int32_t n = i32();
        if (n < 0) throw std::runtime_error("glyph atlas: negative count");
        need(static_cast<std::size_t>(n) * unit);
        return static_cast<std::size_t>(n);
    }
    std::string str() {
        const std::size_t n = count(1);
        std::string s(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                      bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return s;
    }
    // A glyph's record: its header, and where and how its coverage is stored, checked.
    struct GlyphRecord {
        detail::Glyph header; // without coverage
        unsigned packing = Bytes;
        std::size_t coverage = 0;
    };
    // Steps over one glyph without copying its pixels, so that the index can check and skip glyphs
    // cheaply. Afterwards `at` stands just behind the coverage.
    GlyphRecord record() {
        GlyphRecord r;
        detail::Glyph& g = r.header;
        g.width = i32();
        g.height = i32();
        g.left = i32();
        g.top = i32();
        g.advance = i32();
        g.lsb_delta = i8();
        g.rsb_delta = i8();
        // Comes before the multiplication below, which needs sizes that are not negative and are
        // small enough for the product to fit.
        if (g.width < 0 || g.height < 0 || g.width > 4096 || g.height > 4096)
            throw std::runtime_error("glyph atlas: glyph size out of range");
        const std::size_t pixels = static_cast<std::size_t>(g.width) * g.height;
        r.packing = u8();
        if (r.packing != Bytes && r.packing != Bits)
            throw std::runtime_error("glyph atlas: unknown packing");
        // Rounds up to whole bytes: 9 pixels in bits take (9 + 7) / 8 = 2.
        const std::size_t n = r.packing == Bytes ? pixels : (pixels + 7) / 8;
        need(n);
        r.coverage = at;
        at += n;
        return r;
    }
    detail::Glyph glyph() {
        const GlyphRecord r = record();
        detail::Glyph g = r.header;
        const std::size_t pixels = static_cast<std::size_t>(g.width) * g.height;
        const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(r.coverage);
        if (r.packing == Bytes) {
            g.coverage.assign(from, from + static_cast<std::ptrdiff_t>(pixels));
            return g;
        }
        // Expands each bit back to 0 or 255, the two values the writer packs. Pixel 9 is in byte 1
        // under the mask 0x80 >> 1.
        g.coverage.resize(pixels);
        for (std::size_t i = 0; i < pixels; ++i)
            g.coverage[i] =
                (from[static_cast<std::ptrdiff_t>(i / 8)] & (0x80 >> (i % 8))) ? 255 : 0;
        return g;
    }
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

std::string lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace

// Lowers the family because find_face compares families exactly.
FaceKey key_of(const Font& font) {
    return {lower(font.family), font.height, font.bold, font.italic};
}

// Writes the faces first and the keys after them, so that a reader knows the number of faces when
// it checks a key's face. Throws if a glyph's edge shift does not fit a byte.
std::vector<std::uint8_t> encode(const Atlas& atlas) {
    Writer w;
    w.out.assign(magic, magic + magic_size);
    w.i32(static_cast<std::int32_t>(atlas.faces.size()));
    for (const AtlasFace& f : atlas.faces) {
        w.str(f.family);
        w.i32(f.metrics.ascent);
        w.i32(f.metrics.descent);
        w.i32(f.underline_offset);
        w.i32(f.underline_thickness);
        w.glyph(f.missing);
        w.i32(static_cast<std::int32_t>(f.glyphs.size()));
        for (const auto& [c, g] : f.glyphs) {
            w.i32(static_cast<std::int32_t>(c));
            w.glyph(g);
        }
    }
    w.i32(static_cast<std::int32_t>(atlas.keys.size()));
    for (const auto& [k, face] : atlas.keys) {
        w.str(k.family);
        w.i32(k.height);
        // Bit 0 is bold and bit 1 italic, so a bold italic key stores 3.
        w.u8((k.bold ? 1 : 0) | (k.italic ? 2 : 0));
        w.i32(face);
    }
    // A member of a local is not moved on return by itself; without the move the whole buffer
    // would be copied.
    return std::move(w.out);
}

Atlas decode(std::span<const std::uint8_t> bytes) {
    // Copies the bytes into an index, whose constructor does the checking; the loop then decodes
    // each glyph in full.
    const AtlasIndex index({bytes.begin(), bytes.end()});
    Atlas atlas;
    for (std::size_t i = 0; i < index.faces().size(); ++i) {
        const AtlasIndex::Face& f = index.faces()[i];
        atlas.faces.push_back({f.family, f.metrics, f.underline_offset, f.underline_thickness,
                               index.glyphs(i), index.missing(i)});
    }
    atlas.keys = index.keys();
    return atlas;
}

AtlasIndex::AtlasIndex(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    if (bytes_.size() < magic_size || !std::equal(magic, magic + magic_size, bytes_.begin()))
        throw std::runtime_error("glyph atlas: not a glyph atlas");
    // The reader views the member, not the parameter, which has been moved from by now.
    Reader r(bytes_);
    r.at = magic_size;
    faces_.resize(r.count(1));
    for (Face& f : faces_) {
        f.family = r.str();
        f.metrics.ascent = r.i32();
        f.metrics.descent = r.i32();
        f.underline_offset = r.i32();
        f.underline_thickness = r.i32();
        // Notes where the record starts before record steps over it; glyph_at later decodes from
        // there.
        f.missing = r.at;
        r.record();
        f.count = r.count(1);
        f.table = r.at;
        // The walk keeps nothing of the glyphs. It proves that each record is well formed and
        // brings `r` to the next face.
        for (std::size_t g = 0; g < f.count; ++g) {
            r.i32();
            r.record();
        }
    }
    keys_.resize(r.count(1));
    for (auto& [k, face] : keys_) {
        k.family = r.str();
        k.height = r.i32();
        const unsigned style = r.u8();
        k.bold = style & 1;
        k.italic = style & 2;
        face = r.i32();
        // Lets users of the keys index the faces without a check of their own.
        if (face < 0 || static_cast<std::size_t>(face) >= faces_.size())
            throw std::runtime_error("glyph atlas: font refers to no face");
    }
    if (r.at != bytes_.size()) throw std::runtime_error("glyph atlas: bytes after the end");
    // One empty list for each face; glyph fills a list when its face is first asked for.
    places_.resize(faces_.size());
}

detail::Glyph AtlasIndex::missing(std::size_t face) const {
    return glyph_at(faces_[face].missing);
}

detail::Glyph AtlasIndex::glyph_at(std::size_t at) const {
    Reader r(bytes_);
    r.at = at;
    return r.glyph();
}

std::vector<std::pair<char32_t, detail::Glyph>> AtlasIndex::glyphs(std::size_t face) const {
    std::vector<std::pair<char32_t, detail::Glyph>> out;
    Reader r(bytes_);
    r.at = faces_[face].table;
    for (std::size_t g = 0; g < faces_[face].count; ++g) {
        const auto c = static_cast<char32_t>(r.i32());
        out.emplace_back(c, r.glyph());
    }
    return out;
}

// Fills `places_` although it is const, so threads sharing an index must take turns here. `face`
// must be a valid index, as it is not checked.
detail::Glyph AtlasIndex::glyph(std::size_t face, char32_t c) const {
    auto& places = places_[face];
    if (places.empty() && faces_[face].count > 0) {
        Reader r(bytes_);
        r.at = faces_[face].table;
        for (std::size_t g = 0; g < faces_[face].count; ++g) {
            const auto ch = static_cast<char32_t>(r.i32());
            // The character has just been read, so `r.at` is the start of its glyph record, as
            // glyph_at expects.
            places.emplace_back(ch, r.at);
            r.record();
        }
        // The first of a character that the file holds twice, as a map's insertion keeps it.
        std::stable_sort(places.begin(), places.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    const auto it = std::lower_bound(places.begin(), places.end(), c,
                                     [](const auto& p, char32_t ch) { return p.first < ch; });
    return it != places.end() && it->first == c ? glyph_at(it->second) : missing(face);
}

// Scores each key and takes the lowest; of equal scores the first key wins. Asked for height 12,
// the same family and style at 14 scores 2, another family at 12 scores 1,000,000, and the same
// family in another style 2,000,000.
int find_face(const FaceKeys& keys, const FaceKey& key, bool* exact) {
    int best = -1;
    long best_score = std::numeric_limits<long>::max();
    for (const auto& [k, face] : keys) {
        const bool same_style = k.bold == key.bold && k.italic == key.italic;
        // Another family weighs more than any difference of height, another style more still.
        const long score = (same_style ? 0 : 2'000'000L) +
                           (k.family == key.family ? 0 : 1'000'000L) +
                           std::abs(k.height - key.height);
        if (score < best_score) {
            best_score = score;
            best = face;
        }
    }
    // A score of 0 needs style, family and height all to agree. With no keys the score stays at
    // its maximum, so this gives false.
    if (exact) *exact = best_score == 0;
    return best;
}

} // namespace platform::gfx::atlas
