// One conversation as the service serves it: the input cut into pieces of the sizes its first
// byte gives, each fed and served a few frames at a time. The answers are whole frames, one for
// each initiate and execute served, and a conversation once over stays over.

#include "fuzz_support.h"
#include "platform/dde/conversation.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace dde = platform::dde;
    if (size < 1) return 0;
    std::size_t executed = 0;
    dde::Conversation conv("PROGMAN", [&executed](std::string_view text) {
        ++executed;
        return text.size() % 2 == 0;
    });
    const std::size_t piece = 1 + data[0] % 64;
    const std::string stream(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string answers;
    bool going_on = true;
    for (std::size_t at = 0; at < stream.size() && going_on; at += piece) {
        const std::string part = stream.substr(at, piece);
        conv.feed(part.data(), part.size());
        going_on = conv.serve(1 + data[0] % 7, answers);
    }
    while (going_on && conv.has_frames()) going_on = conv.serve(16, answers);
    if (!going_on) {
        std::string more;
        FUZZ_CHECK(!conv.serve(16, more) && more.empty());
    }
    dde::FrameReader reader;
    reader.feed(answers.data(), answers.size());
    std::size_t count = 0;
    while (auto f = reader.next()) {
        FUZZ_CHECK((f->kind == dde::frame::Ack || f->kind == dde::frame::Nack) &&
                   f->payload.empty());
        ++count;
    }
    FUZZ_CHECK(reader.buffered() == 0);
    // One answer for the initiate, then one for each execute carried out.
    FUZZ_CHECK(count == 0 || count == executed + 1);
    return 0;
}
