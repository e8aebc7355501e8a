// The DDE wire as a service reads it: the input cut into pieces of the sizes its first bytes
// give and fed frame by frame; every frame that comes out encodes back to the bytes it came
// from, and nothing comes out of a broken stream.

#include "fuzz_support.h"
#include "platform/dde/protocol.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace dde = platform::dde;
    if (size < 1) return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string stream(reinterpret_cast<const char*>(data + 1), size - 1);
    dde::FrameReader reader;
    std::string rebuilt;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const std::string part = stream.substr(at, piece);
        reader.feed(part.data(), part.size());
        while (auto f = reader.next()) {
            FUZZ_CHECK(f->payload.size() <= dde::frame::MaxPayload);
            rebuilt += dde::encode_frame(f->kind, f->payload);
        }
        if (reader.broken()) FUZZ_CHECK(!reader.next());
    }
    FUZZ_CHECK(stream.compare(0, rebuilt.size(), rebuilt) == 0);
    return 0;
}
