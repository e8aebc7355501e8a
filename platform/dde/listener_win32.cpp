// The service side's transport on Windows: instances of the service's named pipe, served
// through overlapped I/O. One process serves a service: it holds the service's lock file in the
// user's temporary folder open for itself alone, and the first instance is made with
// FILE_FLAG_FIRST_PIPE_INSTANCE. One instance always waits for the next client, so the name is
// never free for another to take. Only this user may open the pipe, and each client is checked
// to run as this user.

#include "platform/dde/listener.h"

#include "platform/dde/pipe_win32.h"
#include "platform/sys/win32.h"

#include <algorithm>
#include <cctype>

namespace platform::dde::detail {
namespace {

using sys::win32::UniqueHandle;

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

// One client's pipe instance, with one read at a time under way.
class PipeChannel final : public Channel {
  public:
    explicit PipeChannel(UniqueHandle pipe) : pipe_(std::move(pipe)) { ov_.hEvent = event_.get(); }
    ~PipeChannel() override {
        if (reading_) {
            ::CancelIoEx(pipe_.get(), &ov_);
            DWORD n = 0;
            ::GetOverlappedResult(pipe_.get(), &ov_, &n, TRUE);
        }
    }
    PipeChannel(const PipeChannel&) = delete;
    PipeChannel& operator=(const PipeChannel&) = delete;

    // What the finished read brought.
    bool receive(std::string& into) override {
        if (!reading_ || !signalled(event_.get())) return true;
        reading_ = false;
        DWORD n = 0;
        if (!::GetOverlappedResult(pipe_.get(), &ov_, &n, FALSE) || n == 0) return false;
        into.append(buffer_.data(), n);
        return true;
    }
    void send(std::string_view bytes) override {
        if (!bytes.empty()) win32::write_all(pipe_.get(), bytes, 0);
    }
    bool want_input(bool wanted) override {
        if (reading_ || !wanted) return true;
        ::ResetEvent(event_.get());
        if (!::ReadFile(pipe_.get(), buffer_.data(), static_cast<DWORD>(buffer_.size()), nullptr,
                        &ov_) &&
            ::GetLastError() != ERROR_IO_PENDING)
            return false;
        reading_ = true;
        return true;
    }

    // The event of the read under way, if one is.
    HANDLE reading() const { return reading_ ? event_.get() : nullptr; }

  private:
    UniqueHandle pipe_;
    UniqueHandle event_{::CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OVERLAPPED ov_{};
    std::vector<char> buffer_ = std::vector<char>(read_per_turn);
    bool reading_ = false;
};

class PipeListener final : public Listener {
  public:
    PipeListener(std::wstring name, UniqueHandle lock, std::unique_ptr<Waiting> first)
        : name_(std::move(name)), lock_(std::move(lock)), waiting_(std::move(first)) {}

    bool open() const override { return waiting_ && waiting_->usable(); }
    // Nobody can take the name while an instance waits.
    void check() override {}
    bool knocking() override { return open() && signalled(waiting_->event.get()); }
    bool wait(const std::vector<Channel*>& channels, std::uint32_t real_ms,
              std::vector<bool>& input) override {
        std::vector<HANDLE> events;
        if (open()) events.push_back(waiting_->event.get());
        for (Channel* c : channels)
            if (HANDLE e = static_cast<const PipeChannel&>(*c).reading()) events.push_back(e);
        if (events.empty())
            ::Sleep(real_ms);
        else
            ::WaitForMultipleObjects(static_cast<DWORD>(events.size()), events.data(), FALSE,
                                     real_ms);
        input.assign(channels.size(), false);
        for (std::size_t k = 0; k < channels.size(); ++k) {
            const HANDLE e = static_cast<const PipeChannel&>(*channels[k]).reading();
            input[k] = e && signalled(e);
        }
        return true;
    }
    // The next instance waits before the one a client came to is handed over.
    std::vector<std::unique_ptr<Channel>> accept() override {
        std::vector<std::unique_ptr<Channel>> newcomers;
        if (!knocking()) return newcomers;
        auto next = std::make_unique<Waiting>(new_instance(name_, false));
        const bool connected = waiting_->connected();
        UniqueHandle pipe = std::move(waiting_->pipe);
        waiting_ = std::move(next);
        // Peers of other users are hung up on.
        if (connected && win32::peer_is_us(pipe.get(), true))
            newcomers.push_back(std::make_unique<PipeChannel>(std::move(pipe)));
        return newcomers;
    }
    void close() override { waiting_.reset(); }

  private:
    std::wstring name_;
    UniqueHandle lock_;
    std::unique_ptr<Waiting> waiting_;
};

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

Listening listen_on_host(const std::string& service) {
    using Status = DdeServer::Status;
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
    auto waiting = std::make_unique<Waiting>(std::move(first));
    if (!waiting->usable()) return {};
    return {Status::Listening,
            std::make_unique<PipeListener>(*name, std::move(lock), std::move(waiting))};
}

} // namespace platform::dde::detail
