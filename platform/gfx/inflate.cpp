// Inflating zlib streams (RFC 1950 and 1951), small and strict: every length and distance is
// checked against what has come and what may come.

#include "platform/gfx/inflate.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace platform::gfx {

namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(what);
}

// Reads the stream bit by bit, the lowest bit of each byte first. `pos_` counts bits from the
// start of the data, so byte and bit positions both follow from it.
class Bits {
  public:
    explicit Bits(std::span<const unsigned char> d) : data_(d) {}
    unsigned bit() {
        if (pos_ >= data_.size() * 8) fail("deflate stream ends early");
        const unsigned b = (data_[pos_ / 8] >> (pos_ % 8)) & 1u;
        ++pos_;
        return b;
    }
    // The first bit read becomes the lowest of the number: 1, 0, 1, 1 gives 13. With `n` 0 nothing
    // is read, which codes without extra bits rely on.
    unsigned bits(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v |= bit() << i;
        return v;
    }
    // Goes to the next byte boundary and stays put when already on one: 3 becomes 8, and 8 stays
    // 8.
    void align() { pos_ = (pos_ + 7) / 8 * 8; }
    std::size_t byte_pos() const { return pos_ / 8; }
    // Checks nothing itself; the caller must have made sure that the bytes are there.
    void skip_bytes(std::size_t n) { pos_ += n * 8; }
    std::span<const unsigned char> data() const { return data_; }

  private:
    std::span<const unsigned char> data_;
    std::size_t pos_ = 0;
};

// A canonical Huffman code, decoded bit by bit (counts per length, symbols in code order).
struct Huffman {
    std::array<int, 16> count{};
    std::vector<int> symbol;

    // Builds the tables from each symbol's code length, where 0 means that the symbol has no code.
    // Lengths must be below 16, the size of `count`.
    explicit Huffman(std::span<const std::uint8_t> lengths) {
        for (std::uint8_t l : lengths) ++count[l];
        // Unused symbols must not take up places in the offsets below.
        count[0] = 0;
        std::array<int, 16> offset{};
        // Where the symbols of each length start in `symbol`. Lengths 1, 2, 2 give offset 0 for
        // length 1 and offset 1 for length 2.
        for (int l = 1; l < 16; ++l) offset[l] = offset[l - 1] + count[l - 1];
        symbol.resize(lengths.size());
        // Going through the symbols in rising order keeps them sorted within a length, as
        // canonical codes demand.
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s])
                symbol[static_cast<std::size_t>(offset[lengths[s]]++)] = static_cast<int>(s);
    }

    // Lengthens the code one bit at a time. `first` is the lowest code of the present length and
    // `index` the place of its symbol. With lengths 1, 2, 2 the bits 1, 1 give code 1 at length 1,
    // which is not below the count 1; then code 3 with `first` 2 and `index` 1, so symbol[2].
    int decode(Bits& in) const {
        int code = 0, first = 0, index = 0;
        for (int l = 1; l < 16; ++l) {
            // Code bits come highest first, unlike the numbers that bits reads, so the code is
            // built by shifting left.
            code |= static_cast<int>(in.bit());
            const int n = count[static_cast<std::size_t>(l)];
            if (code - first < n) return symbol[static_cast<std::size_t>(index + code - first)];
            index += n;
            first = (first + n) << 1;
            code <<= 1;
        }
        // Reached when 15 bits match no code, which an incomplete or empty code allows.
        fail("bad Huffman code");
    }
};

constexpr std::array<int, 29> length_base{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                          15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                          67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> length_extra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> distance_base{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> distance_extra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Decodes symbols up to the end mark 256. Copies may reach back into earlier blocks, since `out`
// holds all output so far.
void inflate_block(Bits& in, const Huffman& lit, const Huffman& dist,
                   std::vector<std::uint8_t>& out, std::size_t limit) {
    for (;;) {
        const int sym = lit.decode(in);
        if (sym < 256) {
            if (out.size() >= limit) fail("data too large");
            out.push_back(static_cast<std::uint8_t>(sym));
            continue;
        }
        if (sym == 256) return;
        const int li = sym - 257;
        // Codes can be built for symbols 286 and 287, but they have no entry in the tables.
        if (li >= 29) fail("bad length code");
        // Symbol 265 gives index 8: base 11 and one extra bit, so length 11 or 12. The extra bits
        // must be read before the distance code that follows them.
        const std::size_t length = static_cast<std::size_t>(
            length_base[static_cast<std::size_t>(li)] +
            static_cast<int>(in.bits(length_extra[static_cast<std::size_t>(li)])));
        const int di = dist.decode(in);
        if (di >= 30) fail("bad distance code");
        const std::size_t distance = static_cast<std::size_t>(
            distance_base[static_cast<std::size_t>(di)] +
            static_cast<int>(in.bits(distance_extra[static_cast<std::size_t>(di)])));
        // Keeps the index in the copy below from wrapping under zero.
        if (distance > out.size()) fail("distance before the start");
        if (out.size() + length > limit) fail("data too large");
        // Byte by byte on purpose: the copy may overlap its own output. Distance 1 with length 5
        // repeats the last byte five times, each step reading what the one before has written.
        for (std::size_t i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    }
}

// Reads the two code tables of a block, which are themselves Huffman coded. Both come as one run
// of lengths, split only at the end, because a repeat may cross from the first table into the
// second.
void dynamic_codes(Bits& in, std::vector<std::uint8_t>& lit, std::vector<std::uint8_t>& dist) {
    // The three counts must be read in this order. They range over 257 to 288, 1 to 32 and 4 to
    // 19.
    const unsigned hlit = in.bits(5) + 257, hdist = in.bits(5) + 1, hclen = in.bits(4) + 4;
    constexpr std::array<int, 19> order{16, 17, 18, 0, 8,  7, 9,  6, 10, 5,
                                        11, 4,  12, 3, 13, 2, 14, 1, 15};
    // Lengths that the stream leaves out stay 0, so those symbols get no code.
    std::vector<std::uint8_t> cl(19, 0);
    for (unsigned i = 0; i < hclen; ++i)
        cl[static_cast<std::size_t>(order[i])] = static_cast<std::uint8_t>(in.bits(3));
    const Huffman clh(cl);
    std::vector<std::uint8_t> lengths;
    while (lengths.size() < hlit + hdist) {
        const int sym = clh.decode(in);
        if (sym < 16) {
            lengths.push_back(static_cast<std::uint8_t>(sym));
        } else {
            std::uint8_t value = 0;
            unsigned repeat = 0;
            // 16 repeats the length before it 3 to 6 times; 17 and 18 write 3 to 10 and 11 to 138
            // zeros.
            if (sym == 16) {
                if (lengths.empty()) fail("repeat without a length");
                value = lengths.back();
                repeat = 3 + in.bits(2);
            } else if (sym == 17) {
                repeat = 3 + in.bits(3);
            } else {
                repeat = 11 + in.bits(7);
            }
            // Without this a repeat could run past the announced total, and the second table would
            // come out longer than its count.
            if (lengths.size() + repeat > hlit + hdist) fail("too many code lengths");
            lengths.insert(lengths.end(), repeat, value);
        }
    }
    lit.assign(lengths.begin(), lengths.begin() + hlit);
    dist.assign(lengths.begin() + hlit, lengths.end());
}

} // namespace

std::vector<std::uint8_t> inflate_zlib(std::span<const unsigned char> data, std::size_t limit) {
    // The low four bits must name deflate, and both bytes as one number must divide by 31: 0x78
    // 0x9C is 30876, or 31 times 996. A stream that asks for a preset dictionary is refused, as
    // there is none to give.
    if (data.size() < 2 || (data[0] & 0x0F) != 8 || ((data[0] << 8) | data[1]) % 31 != 0 ||
        (data[1] & 0x20))
        fail("bad zlib header");
    Bits in(data.subspan(2));
    std::vector<std::uint8_t> out;
    for (bool last = false; !last;) {
        last = in.bit();
        const unsigned type = in.bits(2);
        if (type == 0) {
            // A stored block's lengths begin on a byte boundary, so the rest of the current byte
            // is dropped.
            in.align();
            const std::size_t at = in.byte_pos();
            const auto d = in.data();
            if (d.size() < at + 4) fail("stored block ends early");
            const unsigned len = d[at] | d[at + 1] << 8, nlen = d[at + 2] | d[at + 3] << 8;
            // The second number is the first with its 16 bits inverted, which catches a damaged
            // length before it is used.
            if ((len ^ 0xFFFFu) != nlen) fail("bad stored block");
            if (d.size() < at + 4 + len) fail("stored block ends early");
            if (out.size() + len > limit) fail("data too large");
            out.insert(out.end(), d.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       d.begin() + static_cast<std::ptrdiff_t>(at + 4 + len));
            // The bytes were copied past the bit reader, so it has to be moved over the four
            // length bytes and the data.
            in.skip_bytes(4 + len);
        } else if (type == 1) {
            // The fixed code: 288 symbols take part, since the last two, though never valid in
            // data, shape the codes of the others. All distance codes have 5 bits.
            std::vector<std::uint8_t> lit(288), dist(30, 5);
            for (std::size_t i = 0; i < 288; ++i)
                lit[i] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
            inflate_block(in, Huffman(lit), Huffman(dist), out, limit);
        } else if (type == 2) {
            std::vector<std::uint8_t> lit, dist;
            dynamic_codes(in, lit, dist);
            inflate_block(in, Huffman(lit), Huffman(dist), out, limit);
        } else {
            fail("bad block type");
        }
    }
    return out;
}

} // namespace platform::gfx
