// SZDD expansion through libmspack, reading and writing our own files.
//
// libmspack names files by strings that it only hands back to the system's open(); we pass
// the address of a Stream instead, so the library works on files we opened ourselves.
// The library decodes until its input ends; the length in the header decides whether the file
// was whole, and no more than that length is ever written.

#include "platform/lz/expand.h"
#include "platform/lz/lz.h"
#include "platform/sys/dos_error.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mspack.h>
#include <vector>

namespace platform::lz::detail {
namespace {

struct Stream {
    sys::File* file = nullptr;
    std::int64_t position = 0;
    std::int64_t limit = 0; // output: bytes the header announces
    bool failed = false;    // the host file failed
    // The library hands its output over a few bytes at a time; it goes to the file in blocks.
    std::vector<unsigned char> pending;
};

constexpr std::size_t OutputBlock = 64 * 1024;

bool flush(Stream& s) {
    if (s.pending.empty() || s.failed) return !s.failed;
    try {
        s.file->write(s.pending.data(), s.pending.size());
        s.pending.clear();
        return true;
    } catch (const sys::DosError&) {
        s.failed = true;
        return false;
    }
}

Stream* stream_of(mspack_file* file) {
    return reinterpret_cast<Stream*>(file);
}

mspack_file* sys_open(mspack_system*, const char* name, int) {
    return reinterpret_cast<mspack_file*>(const_cast<char*>(name));
}

void sys_close(mspack_file*) {}

int sys_read(mspack_file* file, void* buffer, int bytes) {
    Stream* s = stream_of(file);
    if (bytes < 0) return -1;
    try {
        const std::size_t n = s->file->read(buffer, static_cast<std::size_t>(bytes));
        s->position += static_cast<std::int64_t>(n);
        return static_cast<int>(n);
    } catch (const sys::DosError&) {
        s->failed = true;
        return -1;
    }
}

int sys_write(mspack_file* file, void* buffer, int bytes) {
    Stream* s = stream_of(file);
    if (bytes < 0) return -1;
    // Decoded bytes past the announced length are padding (the compressor writes some for an
    // empty file); they are dropped.
    const std::int64_t keep = std::min<std::int64_t>(bytes, s->limit - s->position);
    if (keep > 0) {
        const auto* from = static_cast<const unsigned char*>(buffer);
        s->pending.insert(s->pending.end(), from, from + keep);
        s->position += keep;
    }
    if (s->pending.size() >= OutputBlock && !flush(*s)) return -1;
    return bytes;
}

int sys_seek(mspack_file* file, off_t offset, int mode) {
    Stream* s = stream_of(file);
    if (!flush(*s)) return -1;
    std::int64_t to = offset;
    try {
        if (mode == MSPACK_SYS_SEEK_CUR)
            to += s->position;
        else if (mode == MSPACK_SYS_SEEK_END)
            to += s->file->size();
        else if (mode != MSPACK_SYS_SEEK_START)
            return -1;
        if (to < 0) return -1;
        s->file->seek(to);
    } catch (const sys::DosError&) {
        s->failed = true;
        return -1;
    }
    s->position = to;
    return 0;
}

off_t sys_tell(mspack_file* file) {
    return static_cast<off_t>(stream_of(file)->position);
}

void sys_message(mspack_file*, const char*, ...) {}

void* sys_alloc(mspack_system*, std::size_t bytes) {
    return std::malloc(bytes);
}

void sys_free(void* buffer) {
    std::free(buffer);
}

void sys_copy(void* from, void* to, std::size_t bytes) {
    std::memcpy(to, from, bytes);
}

mspack_system our_system = {sys_open,    sys_close, sys_read, sys_write, sys_seek, sys_tell,
                            sys_message, sys_alloc, sys_free, sys_copy,  nullptr};

struct DecompressorDeleter {
    void operator()(msszdd_decompressor* d) const { mspack_destroy_szdd_decompressor(d); }
};

const char* name_of(Stream& s) {
    return reinterpret_cast<const char*>(&s);
}

long error_from(int mspack_error, const Stream& in, const Stream& out) {
    if (out.failed) return LZERROR_WRITE;
    if (in.failed) return LZERROR_READ;
    switch (mspack_error) {
    case MSPACK_ERR_NOMEMORY:
        return LZERROR_GLOBALLOC;
    case MSPACK_ERR_DATAFORMAT:
        return LZERROR_UNKNOWNALG;
    case MSPACK_ERR_WRITE:
        return LZERROR_WRITE;
    default:
        return LZERROR_READ;
    }
}

} // namespace

long expand_szdd(sys::File& source, sys::File& target) {
    std::unique_ptr<msszdd_decompressor, DecompressorDeleter> lz(
        mspack_create_szdd_decompressor(&our_system));
    if (!lz) return LZERROR_GLOBALLOC;

    Stream in;
    in.file = &source;
    Stream out;
    out.file = &target;
    if (sys_seek(reinterpret_cast<mspack_file*>(&in), 0, MSPACK_SYS_SEEK_START) != 0) {
        return LZERROR_READ;
    }
    msszddd_header* header = lz->open(lz.get(), name_of(in));
    if (!header) return error_from(lz->last_error(lz.get()), in, out);

    out.limit = header->length;
    const int err = lz->extract(lz.get(), header, name_of(out));
    lz->close(lz.get(), header);
    if (!flush(out)) return LZERROR_WRITE;
    if (err != MSPACK_ERR_OK) return error_from(err, in, out);
    // Input that ran out before the announced length: a cut-off or damaged file.
    if (out.position != out.limit) return LZERROR_READ;
    return static_cast<long>(out.position);
}

} // namespace platform::lz::detail
