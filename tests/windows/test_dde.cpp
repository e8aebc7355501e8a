// Conversations over named pipes on Windows: the same protocol as over local sockets, the
// same bounds, one server per service.

#include "platform/backend/headless/fake_clock.h"
#include "platform/dde/client.h"
#include "platform/dde/pipe_win32.h"
#include "platform/dde/server.h"
#include "platform/dde/transport.h"
#include "platform/sys/win32.h"
#include "tests/platform/dde/thread_server.h"

#include <cctype>
#include <chrono>
#include <gtest/gtest.h>
#include <random>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;
using Answer = DdeClientConv::Answer;
using test::idle_after;
using test::ThreadServer;

// A service name of the test's own: the tests of a run share the prefix's pipes.
std::string fresh_service() {
    static std::random_device random;
    return "DNKTEST" + std::to_string(random() % 1000000);
}

// Services and clients on the test's clock, which moves only when the test moves it.
class WindowsConversations : public ::testing::Test {
  protected:
    DdeClientConv client(const std::string& service, const std::string& topic = "") {
        return DdeClientConv(service, topic, "", ConnectMode::Automatic, clock);
    }
    DdeClientConv client() { return client(name); }

    backend::FakeClock clock;
    const std::string name = fresh_service();
};

TEST_F(WindowsConversations, AServiceCarriesOutTheInstallersCommandsInOrder) {
    ThreadServer server(idle_after(500ms), &clock, name);
    {
        DdeClientConv conv = client();
        ASSERT_TRUE(conv.is_open());
        EXPECT_TRUE(conv.execute_macro("[CreateGroup(\"RX-Spiele\")]"));
        EXPECT_TRUE(conv.execute_macro("[ShowGroup(\"RX-Spiele\",1)]"));
        EXPECT_EQ(conv.execute_and_wait("[AddItem(\"C:\\DNK\\DNK.EXE\")]"), Answer::Done);
        EXPECT_EQ(conv.execute_and_wait("nein"), Answer::Refused);
        EXPECT_TRUE(conv.execute_macro(""));
    }
    EXPECT_EQ(server.texts(5), (std::vector<std::string>{
                                   "[CreateGroup(\"RX-Spiele\")]", "[ShowGroup(\"RX-Spiele\",1)]",
                                   "[AddItem(\"C:\\DNK\\DNK.EXE\")]", "nein", ""}));
}

// On the host's own clock, as the programs hold it.
TEST_F(WindowsConversations, OneProcessServesAService) {
    ThreadServer server(idle_after(100ms), nullptr, name);
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DdeServer::listen(lower).status, DdeServer::Status::AlreadyRunning)
        << "names are matched without regard to case";
    DdeClientConv conv(name, "", "");
    EXPECT_EQ(conv.execute_and_wait("[x]"), Answer::Done);
}

TEST_F(WindowsConversations, ATopicNotTheServicesOwnIsRefused) {
    ThreadServer server(idle_after(200ms), &clock, name);
    DdeClientConv other = client(name, "ANDERES");
    EXPECT_FALSE(other.is_open());
    DdeClientConv own = client(name, name);
    EXPECT_TRUE(own.is_open());
}

TEST_F(WindowsConversations, WithoutAServiceNothingIsSent) {
    DdeClientConv conv = client();
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.refused());
    EXPECT_FALSE(conv.execute_macro("[x]"));
    EXPECT_EQ(conv.execute_and_wait("[x]"), Answer::None);
    DdeClientConv bad = client("kein/Name");
    EXPECT_FALSE(bad.is_open());
}

TEST_F(WindowsConversations, ConversationsBeyondTheLimitAreRefused) {
    DdeServer::Limits limits = idle_after(300ms);
    limits.max_conversations = 1;
    ThreadServer server(limits, &clock, name);
    DdeClientConv first = client();
    ASSERT_TRUE(first.is_open());
    DdeClientConv second = client();
    EXPECT_FALSE(second.is_open());
    EXPECT_TRUE(second.refused()) << "the service is there";
    EXPECT_EQ(first.execute_and_wait("[eins]"), Answer::Done);
}

// Idle clients cannot keep a well-behaved one out: the longest idle makes way once it has
// sent nothing for a while.
TEST_F(WindowsConversations, AFullServiceMakesRoomByTheLongestIdle) {
    DdeServer::Limits limits = idle_after(1000ms);
    limits.max_conversations = 2;
    limits.evictable_after = 100ms;
    ThreadServer server(limits, &clock, name);
    DdeClientConv first = client();
    clock.now += 50;
    DdeClientConv second = client();
    ASSERT_TRUE(first.is_open() && second.is_open());
    clock.now += 200;
    DdeClientConv third = client();
    ASSERT_TRUE(third.is_open());
    EXPECT_EQ(third.execute_and_wait("[drei]"), Answer::Done);
    EXPECT_EQ(second.execute_and_wait("[zwei]"), Answer::Done) << "only the longest idle went";
    EXPECT_EQ(server.texts(2), (std::vector<std::string>{"[drei]", "[zwei]"}));
}

// The service hangs up on a conversation that says nothing, which frees its place; the
// conversation is opened again when it is used.
TEST_F(WindowsConversations, AnIdleConversationIsHungUpOnAndOpenedAgain) {
    DdeServer::Limits limits = idle_after(1000ms);
    limits.conversation_idle = 200ms;
    limits.max_conversations = 1;
    ThreadServer server(limits, &clock, name);
    DdeClientConv conv = client();
    ASSERT_TRUE(conv.is_open());
    clock.now += 200;
    DdeClientConv other = client();
    ASSERT_TRUE(other.is_open()) << "the silent one's place is free";
    clock.now += 200;
    EXPECT_EQ(conv.execute_and_wait("[wieder]"), Answer::Done);
    EXPECT_EQ(server.texts(1), std::vector<std::string>{"[wieder]"});
}

// A client that sends the head of a frame and then a byte a second completes no frame: it is
// hung up on after the idle time since its last whole one, however many bytes trickle in.
TEST_F(WindowsConversations, AClientTricklingBytesIsHungUpOn) {
    DdeServer::Limits limits = idle_after(1000ms);
    ThreadServer server(limits, &clock, name);
    const UniqueFd trickle = connect_to_service(name);
    ASSERT_TRUE(trickle);
    const HANDLE pipe = sys::win32::handle_of(trickle.get());
    // Its last whole frame, answered at 0 on the clock.
    ASSERT_TRUE(win32::write_all(pipe, encode_frame(frame::Initiate, ""), 1000));
    std::string answer;
    char buffer[frame::HeaderSize];
    while (answer.size() < frame::HeaderSize) {
        const long n = win32::read_some(pipe, buffer, sizeof buffer, 10000);
        ASSERT_GT(n, 0) << "no answer to the initiate";
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ASSERT_EQ(answer[0], frame::Ack);
    ASSERT_TRUE(win32::write_all(
        pipe, encode_frame(frame::Execute, std::string(100, 't')).substr(0, 5), 1000));
    char byte = 0;
    const auto hung_up = [&] { return win32::read_some(pipe, &byte, 1, 0) < 0; };
    int seconds = 0;
    for (; seconds < 35 && !hung_up(); ++seconds) {
        win32::write_all(pipe, "t", 1000);
        clock.now += 1000;
    }
    EXPECT_TRUE(test::eventually(hung_up)) << "still connected after " << seconds << " s";
    EXPECT_GE(seconds, 30) << "hung up on before the idle time";
}

TEST_F(WindowsConversations, TheServiceEndsWhenNobodyCallsAnyMore) {
    {
        ThreadServer server(idle_after(100ms), &clock, name);
        DdeClientConv conv = client();
        EXPECT_EQ(conv.execute_and_wait("[x]"), Answer::Done);
        conv.close_link();
    }
    // The pipe's name is free again for the next service.
    auto next = DdeServer::listen(name);
    EXPECT_EQ(next.status, DdeServer::Status::Listening);
}

} // namespace
} // namespace platform::dde
