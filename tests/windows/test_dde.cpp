// Conversations over named pipes on Windows: the same protocol as over local sockets, the
// same bounds, one server per service.

#include "platform/dde/client.h"
#include "platform/dde/server.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <random>
#include <thread>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;
using Answer = DdeClientConv::Answer;

// A service name of the test's own: the tests of a run share the prefix's pipes.
std::string fresh_service() {
    static std::random_device random;
    return "DNKTEST" + std::to_string(random() % 1000000);
}

// A service on a thread of the test, recording the texts it is sent and refusing "[nein]".
class ThreadServer {
  public:
    ThreadServer(const std::string& service, DdeServer::Limits limits) {
        auto started = DdeServer::listen(service);
        EXPECT_EQ(started.status, DdeServer::Status::Listening);
        server_ = std::move(started.server);
        if (!server_) return;
        thread_ = std::thread([this, limits] {
            server_->run(limits, [this] {
                return [this](std::string_view text) {
                    std::lock_guard lock(mutex_);
                    texts_.emplace_back(text);
                    changed_.notify_all();
                    return text != "[nein]";
                };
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

  private:
    std::unique_ptr<DdeServer> server_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> texts_;
    std::atomic<bool> finished_ = false;
};

DdeServer::Limits idle_after(std::chrono::milliseconds idle) {
    DdeServer::Limits limits;
    limits.idle = idle;
    return limits;
}

TEST(WindowsConversations, AServiceCarriesOutTheInstallersCommandsInOrder) {
    const std::string service = fresh_service();
    ThreadServer server(service, idle_after(500ms));
    {
        DdeClientConv conv(service, "", "");
        ASSERT_TRUE(conv.is_open());
        EXPECT_TRUE(conv.execute_macro("[CreateGroup(\"RX-Spiele\")]"));
        EXPECT_TRUE(conv.execute_macro("[ShowGroup(\"RX-Spiele\",1)]"));
        EXPECT_EQ(conv.execute_and_wait("[AddItem(\"C:\\DNK\\DNK.EXE\")]"), Answer::Done);
        EXPECT_EQ(conv.execute_and_wait("[nein]"), Answer::Refused);
        EXPECT_TRUE(conv.execute_macro(""));
    }
    EXPECT_EQ(server.texts(5), (std::vector<std::string>{
                                   "[CreateGroup(\"RX-Spiele\")]", "[ShowGroup(\"RX-Spiele\",1)]",
                                   "[AddItem(\"C:\\DNK\\DNK.EXE\")]", "[nein]", ""}));
}

TEST(WindowsConversations, OneProcessServesAService) {
    const std::string service = fresh_service();
    ThreadServer server(service, idle_after(200ms));
    std::string lower = service;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DdeServer::listen(lower).status, DdeServer::Status::AlreadyRunning)
        << "names are matched without regard to case";
}

TEST(WindowsConversations, ATopicNotTheServicesOwnIsRefused) {
    const std::string service = fresh_service();
    ThreadServer server(service, idle_after(200ms));
    DdeClientConv other(service, "ANDERES", "");
    EXPECT_FALSE(other.is_open());
    DdeClientConv own(service, service, "");
    EXPECT_TRUE(own.is_open());
}

TEST(WindowsConversations, WithoutAServiceNothingIsSent) {
    DdeClientConv conv(fresh_service(), "", "");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro("[x]"));
    EXPECT_EQ(conv.execute_and_wait("[x]"), Answer::None);
    DdeClientConv bad("kein/Name", "", "");
    EXPECT_FALSE(bad.is_open());
}

TEST(WindowsConversations, ConversationsBeyondTheLimitAreRefused) {
    const std::string service = fresh_service();
    DdeServer::Limits limits = idle_after(300ms);
    limits.max_conversations = 1;
    ThreadServer server(service, limits);
    DdeClientConv first(service, "", "");
    ASSERT_TRUE(first.is_open());
    DdeClientConv second(service, "", "");
    EXPECT_FALSE(second.is_open());
    EXPECT_EQ(first.execute_and_wait("[eins]"), Answer::Done);
}

// Idle clients cannot keep a well-behaved one out: the longest idle makes way once it has
// sent nothing for a while, which passes here in real time (the service keeps the system's).
TEST(WindowsConversations, AFullServiceMakesRoomByTheLongestIdle) {
    const std::string service = fresh_service();
    DdeServer::Limits limits = idle_after(1000ms);
    limits.max_conversations = 2;
    limits.evictable_after = 100ms;
    ThreadServer server(service, limits);
    DdeClientConv first(service, "", "");
    DdeClientConv second(service, "", "");
    ASSERT_TRUE(first.is_open() && second.is_open());
    std::this_thread::sleep_for(200ms);
    DdeClientConv third(service, "", "");
    ASSERT_TRUE(third.is_open());
    EXPECT_EQ(third.execute_and_wait("[drei]"), Answer::Done);
    EXPECT_EQ(second.execute_and_wait("[zwei]"), Answer::Done) << "only the longest idle went";
    EXPECT_EQ(server.texts(2), (std::vector<std::string>{"[drei]", "[zwei]"}));
}

// The service hangs up on a conversation that says nothing; it waits here in real time,
// since the service's clock is the system's.
TEST(WindowsConversations, AnIdleConversationIsHungUpOnAndOpenedAgain) {
    const std::string service = fresh_service();
    DdeServer::Limits limits = idle_after(1000ms);
    limits.conversation_idle = 200ms;
    ThreadServer server(service, limits);
    DdeClientConv conv(service, "", "");
    ASSERT_TRUE(conv.is_open());
    std::this_thread::sleep_for(400ms);
    EXPECT_EQ(conv.execute_and_wait("[wieder]"), Answer::Done);
    EXPECT_EQ(server.texts(1), std::vector<std::string>{"[wieder]"});
}

TEST(WindowsConversations, TheServiceEndsWhenNobodyCallsAnyMore) {
    const std::string service = fresh_service();
    {
        ThreadServer server(service, idle_after(100ms));
        DdeClientConv conv(service, "", "");
        EXPECT_EQ(conv.execute_and_wait("[x]"), Answer::Done);
        conv.close_link();
    }
    // The pipe's name is free again for the next service.
    auto next = DdeServer::listen(service);
    EXPECT_EQ(next.status, DdeServer::Status::Listening);
}

} // namespace
} // namespace platform::dde
