#include "platform/dde/client.h"
#include "platform/dde/server.h"
#include "platform/dde/socket_dir.h"
#include "tests/platform/dde/temp_runtime.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;

// A service on a thread of the test, recording the texts it is sent.
class ThreadServer {
  public:
    explicit ThreadServer(std::chrono::milliseconds idle, const std::string& service = "PROGMAN") {
        auto started = DdeServer::listen(service);
        EXPECT_EQ(started.status, DdeServer::Status::Listening);
        server_ = std::move(started.server);
        if (!server_) return;
        thread_ = std::thread([this, idle] {
            server_->run(idle, [this](std::string_view text) {
                std::lock_guard lock(mutex_);
                texts_.emplace_back(text);
                changed_.notify_all();
                return true;
            });
            finished_ = true;
        });
    }
    ~ThreadServer() {
        if (thread_.joinable()) thread_.join();
    }

    // The texts once `n` have arrived, or what there is after ten seconds.
    std::vector<std::string> texts(std::size_t n) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 10s, [&] { return texts_.size() >= n; });
        return texts_;
    }
    bool finished() const { return finished_; }
    void join() { thread_.join(); }

  private:
    std::unique_ptr<DdeServer> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> texts_;
    std::atomic<bool> finished_ = false;
};

// Waits (boundedly) until `done` holds. The services run on threads and in processes of their
// own with the real clock, so the tests wait for them in real time.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

class DdeConversation : public test::TempRuntime {
  protected:
    // A program in the test's PATH that notes each start in a file and serves nothing.
    std::filesystem::path fake_service(const std::string& name) {
        const auto program = root / "bin" / name;
        std::ofstream(program) << "#!/bin/sh\necho started >> '" << (root / "starts").string()
                               << "'\n";
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }
    int starts() const {
        std::ifstream in(root / "starts");
        int n = 0;
        for (std::string line; std::getline(in, line);) ++n;
        return n;
    }
};

TEST_F(DdeConversation, ExecutesArriveInOrder) {
    ThreadServer server(200ms);
    {
        DdeClientConv conv("PROGMAN", "", "");
        ASSERT_TRUE(conv.is_open());
        EXPECT_TRUE(conv.execute_macro("[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]"));
        EXPECT_TRUE(conv.execute_macro(""));
        EXPECT_TRUE(conv.execute_macro(std::string("cut\0here", 8)));
        EXPECT_TRUE(conv.execute_macro("Ümläut"));
        // Too long for a frame: not sent, and the conversation goes on.
        EXPECT_FALSE(conv.execute_macro(std::string(70000, 'x')));
        EXPECT_TRUE(conv.is_open());
        EXPECT_TRUE(conv.execute_macro("last"));
        EXPECT_EQ(server.texts(5),
                  (std::vector<std::string>{"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]", "",
                                            "cut", "Ümläut", "last"}));
    }
    server.join();
}

TEST_F(DdeConversation, ServiceNamesAndTopicsIgnoreCase) {
    ThreadServer server(200ms);
    DdeClientConv conv("progman", "PROGMAN", "");
    ASSERT_TRUE(conv.is_open());
    EXPECT_TRUE(conv.execute_macro("x"));
    EXPECT_EQ(server.texts(1), std::vector<std::string>{"x"});
}

TEST_F(DdeConversation, AnUnknownTopicIsRefusedAtOnce) {
    ThreadServer server(200ms);
    DdeClientConv conv("PROGMAN", "Gruppen", "");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_TRUE(server.texts(0).empty());
}

// A service on a thread of the test with limits of its own; each conversation's handler knows
// its number, and refuses the text "nein".
class LimitedServer {
  public:
    explicit LimitedServer(DdeServer::Limits limits) {
        auto started = DdeServer::listen("PROGMAN");
        EXPECT_EQ(started.status, DdeServer::Status::Listening);
        server_ = std::move(started.server);
        if (!server_) return;
        thread_ = std::thread([this, limits] {
            server_->run(limits, [this] {
                const int number = conversations_++;
                return [this, number](std::string_view text) {
                    std::unique_lock lock(mutex_);
                    if (text == "warte") released_.wait(lock, [&] { return released; });
                    served_.push_back(number);
                    return text != "nein";
                };
            });
            finished_ = true;
        });
    }
    ~LimitedServer() {
        release();
        if (thread_.joinable()) thread_.join();
    }
    void release() {
        std::lock_guard lock(mutex_);
        released = true;
        released_.notify_all();
    }
    // The conversation of each text served, in the order served.
    std::vector<int> served() {
        std::lock_guard lock(mutex_);
        return served_;
    }
    bool finished() const { return finished_; }

  private:
    std::unique_ptr<DdeServer> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool released = false;
    std::atomic<int> conversations_ = 0;
    std::vector<int> served_;
    std::atomic<bool> finished_ = false;
};

// One conversation that sends without pause cannot keep another waiting: they are served in
// turn.
TEST_F(DdeConversation, ConversationsAreServedInTurn) {
    LimitedServer server({200ms, 30s, 16});
    DdeClientConv flood("PROGMAN", "", "");
    DdeClientConv other("PROGMAN", "", "");
    ASSERT_TRUE(flood.is_open() && other.is_open());
    // The service is held in the flood's first text while both send everything they have.
    ASSERT_TRUE(flood.execute_macro("warte"));
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(flood.execute_macro(""));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(other.execute_macro(""));
    server.release();
    ASSERT_TRUE(eventually([&] { return server.served().size() == 106; }));
    const std::vector<int> order = server.served();
    const auto others_last = std::find(order.rbegin(), order.rend(), 1);
    const auto floods_after = std::count(order.rbegin(), others_last, 0);
    EXPECT_GT(floods_after, 50) << "the other conversation waited for the flood";
}

// Conversations beyond the limit are refused in a way the client sees; ones that say nothing
// are hung up on after a while, which frees their places, and the client that comes back
// later links again by itself.
TEST_F(DdeConversation, IdleConversationsMakeRoomAndAFullServiceRefusesVisibly) {
    LimitedServer server({1s, 300ms, 2});
    DdeClientConv first("PROGMAN", "", "");
    DdeClientConv second("PROGMAN", "", "");
    ASSERT_TRUE(first.is_open() && second.is_open());
    DdeClientConv third("PROGMAN", "", "", ConnectMode::Manual);
    EXPECT_FALSE(third.open_link());
    EXPECT_EQ(third.execute_and_wait("x"), DdeClientConv::Answer::None);
    std::this_thread::sleep_for(600ms); // twice the service's real 300 ms for a silent one
    EXPECT_TRUE(third.open_link());
    EXPECT_EQ(third.execute_and_wait("x"), DdeClientConv::Answer::Done);
    EXPECT_EQ(first.execute_and_wait("wieder da"), DdeClientConv::Answer::Done);
}

// Stuck clients cannot keep a well-behaved one out: when every place is taken, a newcomer gets
// the place of the conversation that has sent no whole frame for longest, once that is long
// enough; until then it is refused.
TEST_F(DdeConversation, AFullServiceGivesTheLongestIdlePlaceToANewcomer) {
    LimitedServer server({1s, 30s, 2, 200ms});
    DdeClientConv quiet("PROGMAN", "", "");
    ASSERT_TRUE(quiet.is_open());
    const UniqueFd silent = silent_connection("PROGMAN");
    ASSERT_TRUE(silent);
    DdeClientConv newcomer("PROGMAN", "", "", ConnectMode::Manual);
    EXPECT_FALSE(newcomer.open_link()) << "nobody has been idle long enough";
    // Real time, since idleness is the service's own clock.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(newcomer.open_link());
    EXPECT_EQ(newcomer.execute_and_wait("neu"), DdeClientConv::Answer::Done);
    pollfd p{silent.get(), POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "the silent one, idle for less long, keeps its place";
    // The quiet one comes back by itself, in the silent one's place.
    EXPECT_EQ(quiet.execute_and_wait("wieder da"), DdeClientConv::Answer::Done);
    char byte = 0;
    EXPECT_TRUE(eventually([&] { return ::recv(silent.get(), &byte, 1, MSG_DONTWAIT) == 0; }));
}

TEST_F(DdeConversation, TheServiceEndsAlthoughAnIdleClientStaysConnected) {
    LimitedServer server({100ms, 300ms, 16});
    DdeClientConv idle("PROGMAN", "", "");
    ASSERT_TRUE(idle.is_open());
    EXPECT_TRUE(eventually([&] { return server.finished(); }));
}

TEST_F(DdeConversation, AWaitedExecuteReportsTheServicesAnswer) {
    LimitedServer server({200ms, 30s, 16});
    DdeClientConv conv("PROGMAN", "", "");
    ASSERT_TRUE(conv.is_open());
    EXPECT_TRUE(conv.execute_macro("vorher")); // its answer is not the next one's
    EXPECT_EQ(conv.execute_and_wait("nein"), DdeClientConv::Answer::Refused);
    EXPECT_EQ(conv.execute_and_wait("ja"), DdeClientConv::Answer::Done);
    EXPECT_EQ(server.served().size(), 3u);
}

TEST_F(DdeConversation, NoServerAndNothingToStartFailsQuietly) {
    DdeClientConv conv("PROGMAN", "", "PROGMAN");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro("[ShowGroup(\"RX-Spiele\",1)]"));
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_FALSE(conv.open_link());
}

TEST_F(DdeConversation, StartsTheServiceApplicationOnceThenGivesUp) {
    fake_service("fakesvc");
    DdeClientConv conv("FAKESVC", "", "FAKESVC");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_TRUE(eventually([&] { return starts() >= 1; }));
    EXPECT_EQ(starts(), 1);
}

TEST_F(DdeConversation, ManualModeWaitsForOpenLink) {
    ThreadServer server(200ms);
    DdeClientConv conv("PROGMAN", "", "", ConnectMode::Manual);
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro("early"));
    EXPECT_TRUE(conv.open_link());
    EXPECT_TRUE(conv.execute_macro("late"));
    EXPECT_EQ(server.texts(1), std::vector<std::string>{"late"});
    conv.close_link();
    EXPECT_FALSE(conv.execute_macro(""));
}

TEST_F(DdeConversation, AServiceThatWentAwayEndsTheConversation) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto started = DdeServer::listen("PROGMAN");
        if (started.server) started.server->run(60s, [](std::string_view) { return true; });
        ::_exit(0);
    }
    DdeClientConv conv("PROGMAN", "", "", ConnectMode::Manual);
    EXPECT_TRUE(eventually([&] { return conv.open_link(); }));
    EXPECT_TRUE(conv.execute_macro("while it lives"));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(eventually([&] { return !conv.execute_macro(""); }));
    EXPECT_FALSE(conv.is_open());
}

TEST_F(DdeConversation, ServerStaysWhileConnectedAndEndsWhenIdle) {
    ThreadServer server(150ms);
    {
        DdeClientConv conv("PROGMAN", "", "");
        ASSERT_TRUE(conv.is_open());
        std::this_thread::sleep_for(500ms); // over three of the service's real idle times
        EXPECT_FALSE(server.finished());
        EXPECT_TRUE(conv.execute_macro("still here"));
        EXPECT_EQ(server.texts(1).size(), 1u);
    }
    EXPECT_TRUE(eventually([&] { return server.finished(); }));
    EXPECT_FALSE(std::filesystem::exists(root / "runtime" / "dnk-dde" / "progman.sock"));
}

TEST_F(DdeConversation, OneServerPerService) {
    ThreadServer server(300ms);
    auto second = DdeServer::listen("PROGMAN");
    EXPECT_EQ(second.status, DdeServer::Status::AlreadyRunning);
    EXPECT_FALSE(second.server);
}

TEST_F(DdeConversation, ASocketLeftByADeadServerIsReplaced) {
    const auto path = service_file("PROGMAN", ".sock", true);
    ASSERT_TRUE(path);
    {
        UniqueFd stale(::socket(AF_UNIX, SOCK_STREAM, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strcpy(addr.sun_path, path->c_str());
        ASSERT_EQ(::bind(stale.get(), reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    }
    ThreadServer server(200ms);
    DdeClientConv conv("PROGMAN", "", "");
    EXPECT_TRUE(conv.execute_macro("x"));
    EXPECT_EQ(server.texts(1).size(), 1u);
}

TEST_F(DdeConversation, ServerEndsWhenItsSocketIsTakenAway) {
    ThreadServer server(1h);
    const auto path = service_file("PROGMAN", ".sock", false);
    ASSERT_TRUE(path);
    std::filesystem::remove(*path);
    EXPECT_TRUE(eventually([&] { return server.finished(); }));
}

} // namespace
} // namespace platform::dde
