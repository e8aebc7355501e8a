// The service side on Windows: instances of the service's named pipe (PROTOCOL.md), served in
// turn through overlapped I/O. One process serves a service: it holds the service's lock file
// in the user's temporary folder open for itself alone, and the first instance is made with
// FILE_FLAG_FIRST_PIPE_INSTANCE. One instance always waits for the next client, so the name
// is never free for another to take. Only this user may open the pipe, and each client is
// checked to run as this user.

#include "platform/dde/server.h"

#include "platform/dde/pipe_win32.h"
#include "platform/dde/protocol.h"
#include "platform/dde/session_room.h"
#include "platform/sys/win32.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace platform::dde {
namespace {

using Clock = std::chrono::steady_clock;
using sys::win32::UniqueHandle;

// What one conversation gets per turn: one read and this many frames.
constexpr DWORD read_per_turn = 16 * 1024;
constexpr std::size_t frames_per_turn = 16;
// A conversation that has this much unserved is not read from until it is served.
constexpr std::size_t max_buffered = 2 * (frame::HeaderSize + frame::MaxPayload);
constexpr DWORD pipe_buffer = 64 * 1024;

UniqueHandle new_instance(const std::wstring& name, bool first) {
    PSECURITY_DESCRIPTOR sd = win32::own_user_only();
    if (!sd) return {};
    SECURITY_ATTRIBUTES sa{sizeof sa, sd, FALSE};
    UniqueHandle pipe(::CreateNamedPipeW(
        name.c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
        PIPE_UNLIMITED_INSTANCES, pipe_buffer, pipe_buffer, 0, &sa));
    ::LocalFree(sd);
    return pipe;
}

bool signalled(HANDLE event) {
    return ::WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
}

// Nobody has to wait for an answer: one that does not fit into the pipe is dropped.
void send_answers(HANDLE pipe, const std::string& bytes) {
    if (!bytes.empty()) win32::write_all(pipe, bytes, 0);
}

// A pipe instance waiting for its client; its event is set once one has come (or the wait
// has failed, as for a client that came and went at once).
struct Waiting {
    UniqueHandle pipe;
    UniqueHandle event{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED ov{};
    bool connected_at_once = false;

    explicit Waiting(UniqueHandle p) : pipe(std::move(p)) {
        ov.hEvent = event.get();
        if (!pipe || !event || ::ConnectNamedPipe(pipe.get(), &ov)) return;
        const DWORD err = ::GetLastError();
        if (err == ERROR_IO_PENDING) return;
        connected_at_once = err == ERROR_PIPE_CONNECTED;
        ::SetEvent(event.get());
    }
    ~Waiting() {
        if (pipe && !signalled(event.get())) {
            ::CancelIoEx(pipe.get(), &ov);
            DWORD n = 0;
            ::GetOverlappedResult(pipe.get(), &ov, &n, TRUE);
        }
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    bool usable() const { return pipe && event; }
    bool connected() {
        DWORD n = 0;
        return connected_at_once || ::GetOverlappedResult(pipe.get(), &ov, &n, FALSE);
    }
};

} // namespace

// One conversation and its pipe instance, with one read at a time under way.
struct DdeServer::Session {
    Session(UniqueHandle p, std::string service, ExecuteHandler handler, Clock::time_point now)
        : pipe(std::move(p)), conversation(std::move(service), std::move(handler)), last_heard(now),
          last_frame(now) {
        ov.hEvent = event.get();
    }
    ~Session() {
        if (reading) {
            ::CancelIoEx(pipe.get(), &ov);
            DWORD n = 0;
            ::GetOverlappedResult(pipe.get(), &ov, &n, TRUE);
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool wants_input() const { return !peer_closed && conversation.buffered() < max_buffered; }
    // Nothing to serve, and no whole frame for `limit`: a stuck or forgotten client.
    bool idle_for(Clock::duration limit, Clock::time_point now) const {
        return now - last_frame >= limit && !conversation.has_frames() && !peer_closed;
    }

    void start_read() {
        if (reading || !wants_input()) return;
        ::ResetEvent(event.get());
        if (::ReadFile(pipe.get(), buffer.data(), read_per_turn, nullptr, &ov) ||
            ::GetLastError() == ERROR_IO_PENDING)
            reading = true;
        else
            peer_closed = true;
    }

    // One turn: what the finished read brought, then a bounded number of frames served.
    // False when the conversation is over.
    bool take_turn(Clock::time_point now) {
        if (reading && signalled(event.get())) {
            reading = false;
            DWORD n = 0;
            if (::GetOverlappedResult(pipe.get(), &ov, &n, FALSE) && n > 0) {
                conversation.feed(buffer.data(), n);
                last_heard = now;
                if (conversation.has_frames()) last_frame = now;
            } else {
                peer_closed = true;
            }
        }
        std::string answers;
        const bool going_on = conversation.serve(frames_per_turn, answers);
        send_answers(pipe.get(), answers);
        start_read();
        // What a closed peer sent before it went is still carried out.
        return going_on && !(peer_closed && !conversation.has_frames());
    }

    UniqueHandle pipe;
    UniqueHandle event{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED ov{};
    std::vector<char> buffer = std::vector<char>(read_per_turn);
    bool reading = false;
    Conversation conversation;
    Clock::time_point last_heard; // any bytes
    Clock::time_point last_frame; // a whole frame
    bool peer_closed = false;
};

namespace {

// The lock: open for this process alone, and gone with it.
UniqueHandle take_lock(const std::string& service, bool& held_elsewhere) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = ::GetTempPathW(MAX_PATH + 1, temp);
    held_elsewhere = false;
    if (n == 0 || n > MAX_PATH) return {};
    std::wstring path(temp, n);
    path += L"dnk-dde-";
    for (char c : service)
        path += static_cast<wchar_t>(std::tolower(static_cast<unsigned char>(c)));
    path += L".lock";
    UniqueHandle lock(::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!lock) {
        const DWORD err = ::GetLastError();
        held_elsewhere = err == ERROR_SHARING_VIOLATION || err == ERROR_ACCESS_DENIED;
    }
    return lock;
}

} // namespace

DdeServer::Started DdeServer::listen(const std::string& service) {
    const auto name = win32::service_pipe(service);
    if (!name) return {};
    bool held_elsewhere = false;
    UniqueHandle lock = take_lock(service, held_elsewhere);
    if (!lock) return {held_elsewhere ? Status::AlreadyRunning : Status::Failed, nullptr};
    UniqueHandle first = new_instance(*name, true);
    if (!first) {
        const DWORD err = ::GetLastError();
        return {err == ERROR_ACCESS_DENIED || err == ERROR_PIPE_BUSY ? Status::AlreadyRunning
                                                                     : Status::Failed,
                nullptr};
    }
    try {
        UniqueFd lock_fd(sys::win32::adopt_handle(std::move(lock)));
        UniqueFd pipe_fd(sys::win32::adopt_handle(std::move(first)));
        std::unique_ptr<DdeServer> server(
            new DdeServer(service, {}, std::move(lock_fd), std::move(pipe_fd)));
        return {Status::Listening, std::move(server)};
    } catch (...) {
        return {};
    }
}

DdeServer::DdeServer(std::string service, std::filesystem::path socket_path, UniqueFd lock,
                     UniqueFd listener)
    : service_(std::move(service)), socket_path_(std::move(socket_path)), lock_(std::move(lock)),
      listener_(std::move(listener)) {}

DdeServer::~DdeServer() = default;

bool DdeServer::make_room(std::vector<std::unique_ptr<Session>>& sessions, const Limits& limits) {
    return detail::make_room(sessions, limits, Clock::now());
}

void DdeServer::run(std::chrono::milliseconds idle, const ExecuteHandler& on_execute) {
    Limits limits;
    limits.idle = idle;
    run(limits, [&on_execute] { return on_execute; });
}

void DdeServer::run(const Limits& limits, const ConversationFactory& new_conversation) {
    const auto name = win32::service_pipe(service_);
    if (!name || !listener_) return;
    // The first instance passes from its descriptor into the first wait.
    HANDLE first = nullptr;
    ::DuplicateHandle(::GetCurrentProcess(), sys::win32::handle_of(listener_.get()),
                      ::GetCurrentProcess(), &first, 0, FALSE, DUPLICATE_SAME_ACCESS);
    listener_.reset();
    auto waiting = std::make_unique<Waiting>(UniqueHandle(first));
    if (!waiting->usable()) return;

    std::vector<std::unique_ptr<Session>> sessions;
    auto last_connected = Clock::now();
    for (;;) {
        auto now = Clock::now();
        if (!sessions.empty()) last_connected = now;
        // Conversations that have said nothing for too long are hung up on, so that idle
        // ones can neither lock others out nor keep the service alive.
        std::erase_if(sessions, [&](const auto& s) {
            return now - s->last_heard >= limits.conversation_idle && !s->conversation.has_frames();
        });
        // Time is up: leave, unless a conversation is knocking right now.
        if (sessions.empty() && now - last_connected >= limits.idle &&
            !signalled(waiting->event.get()))
            break;

        std::vector<HANDLE> events{waiting->event.get()};
        auto wait = sessions.empty() ? last_connected + limits.idle - now
                                     : Clock::duration(limits.conversation_idle);
        for (const auto& s : sessions) {
            if (s->reading) events.push_back(s->event.get());
            wait = std::min(wait, s->last_heard + limits.conversation_idle - now);
            if (s->conversation.has_frames() || s->peer_closed) wait = Clock::duration::zero();
        }
        const auto wait_ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        ::WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE,
                                 static_cast<DWORD>(std::max<long long>(wait_ms, 0)));

        now = Clock::now();
        // Every conversation gets its turn, one after the other.
        for (auto& session : sessions) {
            Session& s = *session;
            const bool input = s.reading && signalled(s.event.get());
            if (!input && !s.conversation.has_frames() && !s.peer_closed) continue;
            if (!s.take_turn(now)) session.reset();
        }
        std::erase(sessions, nullptr);
        // Newcomers after the turns, which have just shown who is idle.
        if (signalled(waiting->event.get())) {
            // The next instance waits before this one is handed over.
            auto next = std::make_unique<Waiting>(new_instance(*name, false));
            const bool connected = waiting->connected();
            UniqueHandle pipe = std::move(waiting->pipe);
            waiting = std::move(next);
            // Peers of other users are hung up on; more conversations than we keep are
            // refused the way a client can tell.
            if (connected && win32::peer_is_us(pipe.get(), true)) {
                if (!make_room(sessions, limits)) {
                    send_answers(pipe.get(), encode_frame(frame::Nack, {}));
                } else {
                    sessions.push_back(std::make_unique<Session>(std::move(pipe), service_,
                                                                 new_conversation(), now));
                    sessions.back()->start_read();
                }
            }
            if (!waiting->usable()) break;
        }
    }
}

} // namespace platform::dde
