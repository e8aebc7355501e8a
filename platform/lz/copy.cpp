// Telling SZDD data from a plain file, and copying a plain one.

#include "platform/lz/expand.h"
#include "platform/lz/lz.h"
#include "platform/sys/dos_error.h"

#include <array>
#include <cstring>
#include <vector>

namespace platform::lz::detail {
namespace {

constexpr std::array<unsigned char, 8> szdd_signature = {'S',  'Z',  'D',  'D',
                                                         0x88, 0xF0, 0x27, 0x33};

// Reads what there is, up to n bytes; -1 when reading fails.
long read_some(sys::File& file, unsigned char* buffer, std::size_t n) {
    // Failure becomes -1 so that the caller can tell it from 0, the end of the file.
    try {
        return static_cast<long>(file.read(buffer, n));
    } catch (const sys::DosError&) {
        return -1;
    }
}

bool write_all(sys::File& file, const unsigned char* buffer, std::size_t n) {
    try {
        file.write(buffer, n);
        return true;
    } catch (const sys::DosError&) {
        return false;
    }
}

} // namespace

long copy_or_expand(sys::File& source, sys::File& target) {
    try {
        // Starting from the beginning, wherever an earlier copy left the position, lets the same
        // source be copied again.
        source.seek(0);
    } catch (const sys::DosError&) {
        return LZERROR_READ;
    }
    std::array<unsigned char, szdd_signature.size()> head{};
    const long got = read_some(source, head.data(), head.size());
    if (got < 0) return LZERROR_READ;
    if (got == static_cast<long>(head.size()) && head == szdd_signature) {
        return expand_szdd(source, target);
    }

    // The source has already moved past the bytes read for the signature test, so they must go out
    // before the loop. A 3-byte file is written whole here.
    if (!write_all(target, head.data(), static_cast<std::size_t>(got))) return LZERROR_WRITE;
    long total = got;
    std::vector<unsigned char> buffer(64 * 1024);
    for (;;) {
        const long n = read_some(source, buffer.data(), buffer.size());
        if (n < 0) return LZERROR_READ;
        // End of the source is the only successful way out. With full reads, 100,000 bytes arrive
        // as 8, 65,536 and 34,456.
        if (n == 0) return total;
        if (!write_all(target, buffer.data(), static_cast<std::size_t>(n))) return LZERROR_WRITE;
        total += n;
    }
}

} // namespace platform::lz::detail
