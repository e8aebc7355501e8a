// The real program manager, reached through a conversation as the installer reaches it.

#include "platform/dde/client.h"
#include "tests/progman/menu_test.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>

namespace progman {
namespace {

using namespace std::chrono_literals;
using platform::dde::DdeClientConv;
namespace fs = std::filesystem;

// The program manager is a process of its own on the real clock: the tests wait for it in real
// time, boundedly.
template <class F>
bool eventually(F done) {
    for (int i = 0; i < 1000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(10ms);
    }
    return done();
}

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

using ProgmanService = test::MenuTest;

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
    DdeClientConv installer("PROGMAN", "", DNK_PROGMAN);
    ASSERT_TRUE(installer.is_open());
    DdeClientConv other("PROGMAN", "", DNK_PROGMAN);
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

TEST_F(ProgmanService, EndsByItselfAfterTheLastConversation) {
    const pid_t progman = start_progman({"--idle-seconds=0.2"});
    ASSERT_GT(progman, 0);
    DdeClientConv conv("PROGMAN", "", "", platform::dde::ConnectMode::Manual);
    ASSERT_TRUE(eventually([&] { return conv.open_link(); }));
    // A second one finds the service taken and leaves at once.
    EXPECT_EQ(wait_for_exit(start_progman({})), 0);
    std::this_thread::sleep_for(400ms); // twice its idle time: a connected client keeps it
    EXPECT_TRUE(conv.execute_macro("[CreateGroup(\"RX-Spiele\")]"));
    conv.close_link();
    EXPECT_EQ(wait_for_exit(progman), 0);
    EXPECT_EQ(files_in(directories()).size(), 1u);
}

// Stuck clients that hold every place of the service do not keep an installation from making
// its entry.
TEST_F(ProgmanService, IdleConnectionsDoNotKeepTheInstallerOut) {
    fake_game("DNK");
    const pid_t progman = start_progman({"--idle-seconds=0.5"});
    ASSERT_GT(progman, 0);
    std::vector<platform::dde::UniqueFd> idle;
    ASSERT_TRUE(eventually([&] {
        if (auto fd = silent_connection("PROGMAN")) idle.push_back(std::move(fd));
        return !idle.empty();
    }));
    while (idle.size() < 16) {
        idle.push_back(silent_connection("PROGMAN"));
        ASSERT_TRUE(idle.back());
    }
    // Real time: a connection counts as idle once it has sent nothing for a second.
    std::this_thread::sleep_for(1100ms);
    {
        DdeClientConv installer("PROGMAN", "", DNK_PROGMAN);
        ASSERT_TRUE(installer.is_open());
        for (const std::string command :
             {"[CreateGroup(\"RX-Spiele\",\"rxspiele.grp\")]", "[ShowGroup(\"RX-Spiele\",1)]",
              "[AddItem(\"C:\\DNK\\DNK.EXE\",\"Denko Maxidrall\")]"}) {
            EXPECT_TRUE(installer.execute_macro(command));
            EXPECT_TRUE(installer.execute_macro(""));
        }
        EXPECT_TRUE(eventually([&] { return files_in(applications()).size() == 1; }));
    }
    idle.clear();
    EXPECT_EQ(wait_for_exit(progman), 0);
}

TEST_F(ProgmanService, RefusesUnknownOptions) {
    EXPECT_EQ(wait_for_exit(start_progman({"--window"})), 2);
    EXPECT_EQ(wait_for_exit(start_progman({"--idle-seconds=x"})), 2);
}

} // namespace
} // namespace progman
