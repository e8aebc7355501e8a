// The program manager's service: as a program of its own, reached through a conversation as
// the installer reaches it, on the host's clock; and on a thread of the test, on its clock.

#include "platform/backend/headless/fake_clock.h"
#include "platform/dde/client.h"
#include "progman/service.h"
#include "tests/platform/dde/thread_server.h"
#include "tests/progman/menu_test.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace progman {
namespace {

using namespace std::chrono_literals;
using platform::dde::ConnectMode;
using platform::dde::DdeClientConv;
using platform::dde::DdeServer;
using platform::dde::test::eventually;
using platform::dde::test::ServiceThread;
namespace fs = std::filesystem;

// Starts progman with arguments as our child.
pid_t start_progman(const std::vector<std::string>& args) {
    const pid_t child = ::fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(DNK_PROGMAN)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(DNK_PROGMAN, argv.data());
        ::_exit(127);
    }
    return child;
}

// Its exit status once it has ended by itself; -1 (and it is killed) when it does not end.
int wait_for_exit(pid_t child) {
    int status = 0;
    const bool ended = eventually([&] { return ::waitpid(child, &status, WNOHANG) == child; });
    if (!ended) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ProgmanService : public test::MenuTest {
  protected:
    // The service on a thread of the test, on the test's clock.
    ServiceThread service(std::chrono::milliseconds idle) {
        DdeServer::Limits limits;
        limits.idle = idle;
        return ServiceThread(limits, &clock, conversations(MenuLocations::from_environment()));
    }
    DdeClientConv client(ConnectMode mode = ConnectMode::Automatic) {
        return DdeClientConv("PROGMAN", "", "", mode, clock);
    }

    platform::backend::FakeClock clock;
};

TEST_F(ProgmanService, StartedByTheConversationItCreatesTheGroupAndTheItem) {
    const fs::path game = fake_game("DNK");
    {
        DdeClientConv conv("PROGMAN", "", DNK_PROGMAN);
        ASSERT_TRUE(conv.is_open());
        for (const std::string command :
             {"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]", "[ShowGroup(\"RX-Spiele\",1)]",
              "[AddItem(\"C:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]"}) {
            EXPECT_TRUE(conv.execute_macro(command));
            EXPECT_TRUE(conv.execute_macro(""));
        }
        ASSERT_TRUE(eventually([&] { return files_in(applications()).size() == 1; }));
    }
    const auto items = files_in(applications());
    EXPECT_TRUE(validates(items[0]));
    EXPECT_TRUE(validates(files_in(directories()).at(0)));
    EXPECT_EQ(files_in(merged_menus()).size(), 1u);
    auto entry = read_entry(items[0]);
    EXPECT_EQ(entry["Name"], "Denko Maxidrall");
    const auto args = test::exec_arguments(entry["Exec"]);
    EXPECT_EQ(run(args, test::unescape_value(entry["Path"])), 0);
    EXPECT_EQ(slurp(game.parent_path() / "started"), game.string() + "\n0\n");
    EXPECT_TRUE(glib_launches(items[0], game.parent_path() / "started"));
    // Removing the runtime directory (TearDown) also ends the progman we started.
}

// The active group belongs to the conversation: another client's CreateGroup between the
// installer's ShowGroup and AddItem does not take the item into its group.
TEST_F(ProgmanService, EachConversationHasItsOwnActiveGroup) {
    fake_game("DNK");
    const ServiceThread progman = service(5s);
    DdeClientConv installer = client();
    ASSERT_TRUE(installer.is_open());
    DdeClientConv other = client();
    ASSERT_TRUE(other.is_open());
    using Answer = DdeClientConv::Answer;
    EXPECT_EQ(
        installer.execute_and_wait("[CreateGroup(\"RX-Spiele\")][ShowGroup(\"RX-Spiele\",1)]"),
        Answer::Done);
    EXPECT_EQ(other.execute_and_wait("[CreateGroup(\"Andere\")]"), Answer::Done);
    EXPECT_EQ(installer.execute_and_wait("[AddItem(\"C:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]"),
              Answer::Done);
    const auto items = files_in(applications());
    ASSERT_EQ(items.size(), 1u);
    const std::string categories = read_entry(items[0])["Categories"];
    EXPECT_NE(categories.find(";X-dnk-rx_2dspiele;"), std::string::npos) << categories;
}

// dde-execute reports what the service did with each text.
TEST_F(ProgmanService, DdeExecuteReportsTheAnswers) {
    fake_game("DNK");
    const auto status = [](const std::string& texts) {
        const std::string command = std::string(DNK_DDE_EXECUTE) + " --start=" + DNK_PROGMAN +
                                    " PROGMAN " + texts + " 2>/dev/null";
        const int s = std::system(command.c_str());
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    };
    EXPECT_EQ(status("'[CreateGroup(\"RX-Spiele\")]' '[AddItem(\"C:\\DNK\\DNK.EXE\")]'"), 0);
    EXPECT_EQ(files_in(applications()).size(), 1u);
    // A new conversation has no active group: the item is refused, and so reported.
    EXPECT_EQ(status("'[AddItem(\"C:\\DNK\\DNK.EXE\",\"Zwei\")]'"), 1);
    EXPECT_EQ(files_in(applications()).size(), 1u);
}

// The program leaves at once when another process serves the service, and ends by itself
// once nobody has called for its idle time.
TEST_F(ProgmanService, LeavesWhenTheServiceIsTakenAndEndsWhenIdle) {
    {
        const ServiceThread taken = service(5s);
        EXPECT_EQ(wait_for_exit(start_progman({})), 0);
    }
    EXPECT_EQ(wait_for_exit(start_progman({"--idle-seconds=0.05"})), 0);
}

// A connected client keeps the service however long it says nothing; once it has gone, the
// service ends after its idle time.
TEST_F(ProgmanService, StaysWhileAClientIsConnected) {
    const ServiceThread progman = service(200ms);
    DdeClientConv conv = client(ConnectMode::Manual);
    ASSERT_TRUE(conv.open_link());
    clock.now += 400; // twice its idle time
    EXPECT_EQ(conv.execute_and_wait("[CreateGroup(\"RX-Spiele\")]"), DdeClientConv::Answer::Done);
    EXPECT_FALSE(progman.finished());
    conv.close_link();
    EXPECT_TRUE(
        platform::dde::test::advance_until(clock, 200ms, [&] { return progman.finished(); }));
    EXPECT_EQ(files_in(directories()).size(), 1u);
}

// Stuck clients that hold every place of the service do not keep an installation from making
// its entry.
TEST_F(ProgmanService, IdleConnectionsDoNotKeepTheInstallerOut) {
    fake_game("DNK");
    const ServiceThread progman = service(500ms);
    std::vector<platform::dde::UniqueFd> idle;
    while (idle.size() < 16) {
        idle.push_back(silent_connection("PROGMAN"));
        ASSERT_TRUE(idle.back());
    }
    // Refused: the service has taken every one of them.
    EXPECT_FALSE(client(ConnectMode::Manual).open_link());
    // A connection counts as idle once it has sent nothing for a second.
    clock.now += 1000;
    {
        DdeClientConv installer = client();
        ASSERT_TRUE(installer.is_open());
        for (const std::string command :
             {"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]", "[ShowGroup(\"RX-Spiele\",1)]",
              "[AddItem(\"C:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]"}) {
            EXPECT_TRUE(installer.execute_macro(command));
            EXPECT_TRUE(installer.execute_macro(""));
        }
        EXPECT_TRUE(eventually([&] { return files_in(applications()).size() == 1; }));
    }
}

TEST_F(ProgmanService, RefusesUnknownOptions) {
    EXPECT_EQ(wait_for_exit(start_progman({"--window"})), 2);
    EXPECT_EQ(wait_for_exit(start_progman({"--idle-seconds=x"})), 2);
}

} // namespace
} // namespace progman
