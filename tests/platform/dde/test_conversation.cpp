#include "platform/backend/headless/fake_clock.h"
#include "platform/dde/client.h"
#include "platform/dde/server.h"
#include "platform/dde/socket_dir.h"
#include "tests/platform/dde/temp_runtime.h"
#include "tests/platform/dde/thread_server.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>

namespace platform::dde {
namespace {

using namespace std::chrono_literals;
using test::advance_until;
using test::eventually;
using test::idle_after;
using test::ThreadServer;

// Services and clients on the test's clock, which moves only when the test moves it.
class DdeConversation : public test::TempRuntime {
  protected:
    DdeClientConv client(std::string service = "PROGMAN", std::string topic = "",
                         std::string application = "", ConnectMode mode = ConnectMode::Automatic) {
        return DdeClientConv(std::move(service), std::move(topic), std::move(application), mode,
                             clock);
    }
    DdeClientConv manual_client() { return client("PROGMAN", "", "", ConnectMode::Manual); }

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

    backend::FakeClock clock;
};

// The one conversation here on the host's own clock, as the programs hold it.
TEST_F(DdeConversation, ExecutesArriveInOrderOnTheHostsClock) {
    ThreadServer server(idle_after(100ms), nullptr);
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
        EXPECT_EQ(conv.execute_and_wait("last"), DdeClientConv::Answer::Done);
        EXPECT_EQ(server.texts(5),
                  (std::vector<std::string>{"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]", "",
                                            "cut", "Ümläut", "last"}));
    }
    EXPECT_TRUE(eventually([&] { return server.finished(); })) << "it ends when idle";
}

TEST_F(DdeConversation, ServiceNamesAndTopicsIgnoreCase) {
    ThreadServer server(idle_after(200ms), &clock);
    DdeClientConv conv = client("progman", "PROGMAN");
    ASSERT_TRUE(conv.is_open());
    EXPECT_TRUE(conv.execute_macro("x"));
    EXPECT_EQ(server.texts(1), std::vector<std::string>{"x"});
}

TEST_F(DdeConversation, AnUnknownTopicIsRefusedAtOnce) {
    ThreadServer server(idle_after(200ms), &clock);
    DdeClientConv conv = client("PROGMAN", "Gruppen");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_TRUE(server.texts(0).empty());
}

// One conversation that sends without pause cannot keep another waiting: they are served in
// turn.
TEST_F(DdeConversation, ConversationsAreServedInTurn) {
    ThreadServer server({200ms, 30s, 16}, &clock);
    DdeClientConv flood = client();
    DdeClientConv other = client();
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
    ThreadServer server({1s, 300ms, 2}, &clock);
    DdeClientConv first = client();
    DdeClientConv second = client();
    ASSERT_TRUE(first.is_open() && second.is_open());
    DdeClientConv third = manual_client();
    EXPECT_FALSE(third.open_link());
    EXPECT_TRUE(third.refused()) << "the service is there";
    EXPECT_EQ(third.execute_and_wait("x"), DdeClientConv::Answer::None);
    clock.now += 300; // the service's time for a silent one
    EXPECT_TRUE(third.open_link());
    EXPECT_FALSE(third.refused());
    EXPECT_EQ(third.execute_and_wait("x"), DdeClientConv::Answer::Done);
    EXPECT_EQ(first.execute_and_wait("wieder da"), DdeClientConv::Answer::Done);
}

// Stuck clients cannot keep a well-behaved one out: when every place is taken, a newcomer gets
// the place of the conversation that has sent no whole frame for longest, once that is long
// enough; until then it is refused.
TEST_F(DdeConversation, AFullServiceGivesTheLongestIdlePlaceToANewcomer) {
    ThreadServer server({1s, 30s, 2, 200ms}, &clock);
    DdeClientConv quiet = client();
    ASSERT_TRUE(quiet.is_open());
    clock.now += 50;
    const UniqueFd silent = silent_connection("PROGMAN");
    ASSERT_TRUE(silent);
    DdeClientConv newcomer = manual_client();
    EXPECT_FALSE(newcomer.open_link()) << "nobody has been idle long enough";
    clock.now += 300;
    EXPECT_TRUE(newcomer.open_link());
    EXPECT_EQ(newcomer.execute_and_wait("neu"), DdeClientConv::Answer::Done);
    pollfd p{silent.get(), POLLIN, 0};
    EXPECT_EQ(::poll(&p, 1, 0), 0) << "the silent one, idle for less long, keeps its place";
    // The quiet one comes back by itself, in the silent one's place.
    EXPECT_EQ(quiet.execute_and_wait("wieder da"), DdeClientConv::Answer::Done);
    char byte = 0;
    EXPECT_TRUE(eventually([&] { return ::recv(silent.get(), &byte, 1, MSG_DONTWAIT) == 0; }));
}

// A client that sends the head of a frame and then a byte a second completes no frame: it is
// hung up on after the idle time since its last whole one, as a silent one is, however many
// bytes trickle in.
TEST_F(DdeConversation, AClientTricklingBytesIsHungUpOnAsASilentOne) {
    ThreadServer server({1s, 30s, 16}, &clock);
    const UniqueFd trickle = silent_connection("PROGMAN");
    ASSERT_TRUE(trickle);
    const auto put = [&](const std::string& bytes) {
        return ::send(trickle.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    };
    // Its last whole frame, answered at 0 on the clock.
    ASSERT_TRUE(put(encode_frame(frame::Initiate, "")));
    char answer[frame::HeaderSize];
    ASSERT_TRUE(eventually([&] {
        return ::recv(trickle.get(), answer, sizeof answer, MSG_DONTWAIT) == sizeof answer;
    }));
    ASSERT_EQ(answer[0], frame::Ack);
    ASSERT_TRUE(put(encode_frame(frame::Execute, std::string(100, 't')).substr(0, 5)));
    char byte = 0;
    const auto hung_up = [&] {
        const ssize_t n = ::recv(trickle.get(), &byte, 1, MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    };
    int seconds = 0;
    for (; seconds < 35 && !hung_up(); ++seconds) {
        put("t");
        clock.now += 1000;
    }
    EXPECT_TRUE(eventually(hung_up)) << "still connected after " << seconds << " s";
    EXPECT_GE(seconds, 30) << "hung up on before the idle time";
}

TEST_F(DdeConversation, TheServiceEndsAlthoughAnIdleClientStaysConnected) {
    ThreadServer server({100ms, 300ms, 16}, &clock);
    DdeClientConv idle = client();
    ASSERT_TRUE(idle.is_open());
    EXPECT_TRUE(advance_until(clock, 100ms, [&] { return server.finished(); }));
}

TEST_F(DdeConversation, AWaitedExecuteReportsTheServicesAnswer) {
    ThreadServer server({200ms, 30s, 16}, &clock);
    DdeClientConv conv = client();
    ASSERT_TRUE(conv.is_open());
    EXPECT_TRUE(conv.execute_macro("vorher")); // its answer is not the next one's
    EXPECT_EQ(conv.execute_and_wait("nein"), DdeClientConv::Answer::Refused);
    EXPECT_EQ(conv.execute_and_wait("ja"), DdeClientConv::Answer::Done);
    EXPECT_EQ(server.served().size(), 3u);
}

TEST_F(DdeConversation, NoServerAndNothingToStartFailsQuietly) {
    DdeClientConv conv = client("PROGMAN", "", "PROGMAN");
    EXPECT_FALSE(conv.is_open());
    EXPECT_FALSE(conv.refused());
    EXPECT_FALSE(conv.execute_macro("[ShowGroup(\"RX-Spiele\",1)]"));
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_FALSE(conv.open_link());
}

// The started program never listens: the conversation gives up after its second of the clock.
TEST_F(DdeConversation, StartsTheServiceApplicationOnceThenGivesUp) {
    fake_service("fakesvc");
    const std::uint32_t before = clock.now;
    DdeClientConv conv = client("FAKESVC", "", "FAKESVC");
    EXPECT_FALSE(conv.is_open());
    EXPECT_GE(clock.now - before, 1000u);
    EXPECT_FALSE(conv.execute_macro(""));
    EXPECT_TRUE(eventually([&] { return starts() >= 1; }));
    EXPECT_EQ(starts(), 1);
}

TEST_F(DdeConversation, ManualModeWaitsForOpenLink) {
    ThreadServer server(idle_after(200ms), &clock);
    DdeClientConv conv = manual_client();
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
    DdeClientConv conv = manual_client();
    EXPECT_TRUE(eventually([&] { return conv.open_link(); }));
    EXPECT_TRUE(conv.execute_macro("while it lives"));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(eventually([&] { return !conv.execute_macro(""); }));
    EXPECT_FALSE(conv.is_open());
}

TEST_F(DdeConversation, ServerStaysWhileConnectedAndEndsWhenIdle) {
    ThreadServer server(idle_after(150ms), &clock);
    {
        DdeClientConv conv = client();
        ASSERT_TRUE(conv.is_open());
        clock.now += 500; // over three of the service's idle times
        EXPECT_TRUE(conv.execute_macro("still here"));
        EXPECT_EQ(server.texts(1).size(), 1u);
        EXPECT_FALSE(server.finished());
    }
    EXPECT_TRUE(advance_until(clock, 150ms, [&] { return server.finished(); }));
    EXPECT_FALSE(std::filesystem::exists(root / "runtime" / "dnk-dde" / "progman.sock"));
}

TEST_F(DdeConversation, OneServerPerService) {
    ThreadServer server(idle_after(300ms), &clock);
    auto second = DdeServer::listen("PROGMAN", clock);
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
    ThreadServer server(idle_after(200ms), &clock);
    DdeClientConv conv = client();
    EXPECT_TRUE(conv.execute_macro("x"));
    EXPECT_EQ(server.texts(1).size(), 1u);
}

// The service looks at its socket once a second of its clock.
TEST_F(DdeConversation, ServerEndsWhenItsSocketIsTakenAway) {
    ThreadServer server(idle_after(1h), &clock);
    const auto path = service_file("PROGMAN", ".sock", false);
    ASSERT_TRUE(path);
    std::filesystem::remove(*path);
    EXPECT_TRUE(advance_until(clock, 500ms, [&] { return server.finished(); }));
}

} // namespace
} // namespace platform::dde
