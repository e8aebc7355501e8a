/*
 * Turns the bytes given to feed() into answers: serve() takes whole frames from the reader and
 * on_frame() decides each, the first having to be an Initiate and the later ones Execute. Once
 * over_ is set it stays set, and further calls serve nothing.
 */
#include "platform/dde/conversation.h"

#include <algorithm>
#include <cctype>

namespace platform::dde {
namespace {

bool same_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

bool Conversation::serve(std::size_t max_frames, std::string& answers) {
    for (std::size_t i = 0; i < max_frames && !over_; ++i) {
        auto f = reader_.next();
        if (!f) break;
        if (!on_frame(*f, answers)) over_ = true;
    }
    if (reader_.broken()) over_ = true;
    return !over_;
}

bool Conversation::on_frame(const Frame& f, std::string& answers) {
    if (!initiated_) {
        if (f.kind != frame::Initiate) return false;
        // An empty topic is accepted by any service.
        initiated_ = f.payload.empty() || same_name(f.payload, service_);
        // A refusal is appended before the conversation ends, so `answers` can hold bytes to send
        // although serve() returns false.
        answers += encode_frame(initiated_ ? frame::Ack : frame::Nack, {});
        return initiated_;
    }
    if (f.kind != frame::Execute) return false;
    answers += encode_frame(on_execute_(f.payload) ? frame::Ack : frame::Nack, {});
    return true;
}

} // namespace platform::dde
