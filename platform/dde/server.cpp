// The service side, the same on every host: conversations served in turn, idle ones hung up
// on, the place of the longest idle given to a newcomer when the service is full. What the host
// does (listening, reading, writing, waiting) lies behind listener.h.

#include "platform/dde/server.h"

#include "platform/dde/listener.h"
#include "platform/dde/protocol.h"

#include <algorithm>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;

// How often we look whether the service's name is still ours.
constexpr std::uint32_t name_check_ms = 1000;
// What one conversation gets per turn: one read (read_per_turn) and this many frames.
constexpr std::size_t frames_per_turn = 16;
// A conversation that has this much unserved is not read from until it is served.
constexpr std::size_t max_buffered = 2 * (frame::HeaderSize + frame::MaxPayload);

// A limit in milliseconds of the tick counter, which wraps after 49 days.
std::uint32_t ms_of(std::chrono::milliseconds d) {
    return static_cast<std::uint32_t>(std::clamp<long long>(d.count(), 0, 0x7FFFFFFF));
}

// How much of `limit` is left at `now` of what started at `since`.
std::uint32_t left(std::uint32_t limit, std::uint32_t since, std::uint32_t now) {
    const std::uint32_t spent = now - since;
    return spent >= limit ? 0 : limit - spent;
}

} // namespace

// One conversation and its channel; times are ticks of the server's clock.
struct DdeServer::Session {
    Session(std::unique_ptr<detail::Channel> c, std::string service, ExecuteHandler handler,
            std::uint32_t now)
        : channel(std::move(c)), conversation(std::move(service), std::move(handler)),
          last_frame(now) {}

    bool wants_input() const { return !peer_closed && conversation.buffered() < max_buffered; }
    // Looks for input from now on as far as it wants some.
    void arm() {
        if (!channel->want_input(wants_input())) peer_closed = true;
    }
    // Nothing to serve, and no whole frame for `limit`: a stuck or forgotten client.
    bool idle_for(std::uint32_t limit, std::uint32_t now) const {
        return now - last_frame >= limit && !conversation.has_frames() && !peer_closed;
    }
    bool due(bool input) const { return input || conversation.has_frames() || peer_closed; }

    // One turn: a bounded read of what has arrived, then a bounded number of frames served.
    // False when the conversation is over.
    bool take_turn(bool input, std::uint32_t now) {
        if (input && !peer_closed) {
            std::string bytes;
            if (!channel->receive(bytes)) peer_closed = true;
            if (!bytes.empty()) {
                conversation.feed(bytes.data(), bytes.size());
                // Only a whole frame counts: a client that trickles bytes says nothing.
                if (conversation.has_frames()) last_frame = now;
            }
        }
        std::string answers;
        const bool going_on = conversation.serve(frames_per_turn, answers);
        if (!answers.empty()) channel->send(answers);
        arm();
        // What a closed peer sent before it went is still carried out.
        return going_on && !(peer_closed && !conversation.has_frames());
    }

    std::unique_ptr<detail::Channel> channel;
    Conversation conversation;
    std::uint32_t last_frame; // when a whole frame last came
    bool peer_closed = false;
};

DdeServer::Started DdeServer::listen(const std::string& service, host::Clock& clock) {
    detail::Listening l = detail::listen_on_host(service);
    if (!l.listener) return {l.status == Status::Listening ? Status::Failed : l.status, nullptr};
    std::unique_ptr<DdeServer> server(new DdeServer(service, std::move(l.listener), clock));
    return {Status::Listening, std::move(server)};
}

DdeServer::DdeServer(std::string service, std::unique_ptr<detail::Listener> listener,
                     host::Clock& clock)
    : service_(std::move(service)), listener_(std::move(listener)), clock_(clock) {}

DdeServer::~DdeServer() = default;

bool DdeServer::make_room(Sessions& sessions, const Limits& limits, std::uint32_t now) {
    if (sessions.size() < limits.max_conversations) return true;
    auto oldest = sessions.end();
    for (auto it = sessions.begin(); it != sessions.end(); ++it)
        if ((*it)->idle_for(ms_of(limits.evictable_after), now) &&
            (oldest == sessions.end() || now - (*it)->last_frame > now - (*oldest)->last_frame))
            oldest = it;
    if (oldest == sessions.end()) return false;
    sessions.erase(oldest);
    return true;
}

void DdeServer::take_turns(Sessions& sessions, const std::vector<bool>& input, std::uint32_t now) {
    // Every conversation gets its turn, one after the other.
    for (std::size_t k = 0; k < sessions.size(); ++k) {
        if (!sessions[k]->due(input[k])) continue;
        if (!sessions[k]->take_turn(input[k], now)) sessions[k].reset();
    }
    std::erase(sessions, nullptr);
}

void DdeServer::hang_up_silent(Sessions& sessions, std::uint32_t limit, std::uint32_t now) {
    std::erase_if(sessions, [&](const auto& s) {
        return now - s->last_frame >= limit && !s->conversation.has_frames();
    });
}

void DdeServer::accept_all(Sessions& sessions, const Limits& limits,
                           const ConversationFactory& new_conversation) {
    for (auto& channel : listener_->accept()) {
        // A newcomer finds free what has expired by the time it came.
        const std::uint32_t now = clock_.ticks();
        hang_up_silent(sessions, ms_of(limits.conversation_idle), now);
        // More conversations than we keep are refused the way a client can tell.
        if (!make_room(sessions, limits, now)) {
            channel->send(encode_frame(frame::Nack, {}));
            continue;
        }
        sessions.push_back(
            std::make_unique<Session>(std::move(channel), service_, new_conversation(), now));
        sessions.back()->arm();
    }
}

void DdeServer::run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute) {
    Limits limits;
    limits.idle = idle;
    run(limits, [&on_execute] { return on_execute; });
}

void DdeServer::run(const Limits& limits, const ConversationFactory& new_conversation) {
    const std::uint32_t idle = ms_of(limits.idle);
    const std::uint32_t conversation_idle = ms_of(limits.conversation_idle);
    Sessions sessions;
    std::uint32_t now = clock_.ticks();
    std::uint32_t last_connected = now;
    std::uint32_t last_check = now;
    for (;;) {
        now = clock_.ticks();
        if (!sessions.empty()) last_connected = now;
        if (listener_->open() && now - last_check >= name_check_ms) {
            last_check = now;
            listener_->check();
        }
        // Time is up: leave, unless a conversation is knocking right now.
        if (sessions.empty() && (!listener_->open() || now - last_connected >= idle)) {
            if (!listener_->open() || !listener_->knocking()) break;
        }

        std::vector<detail::Channel*> channels;
        std::uint32_t wait = left(name_check_ms, last_check, now);
        if (sessions.empty()) wait = std::min(wait, left(idle, last_connected, now));
        for (const auto& s : sessions) {
            channels.push_back(s->channel.get());
            wait = std::min(wait, left(conversation_idle, s->last_frame, now));
            if (s->conversation.has_frames() || s->peer_closed) wait = 0;
        }
        std::vector<bool> input;
        if (!listener_->wait(channels, clock_.longest_real_wait(wait), input)) break;

        now = clock_.ticks();
        take_turns(sessions, input, now);
        // Conversations that have completed no frame for too long are hung up on, so that idle
        // or trickling ones can neither lock others out nor keep the service alive; newcomers
        // come after the turns, which have just shown who is idle.
        hang_up_silent(sessions, conversation_idle, now);
        if (listener_->open()) accept_all(sessions, limits, new_conversation);
    }
    listener_->close();
}

} // namespace platform::dde
