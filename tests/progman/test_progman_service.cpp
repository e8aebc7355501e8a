// The real program manager, reached through a conversation as the installer reaches it.

#include "platform/dde/client.h"
#include "tests/progman/menu_test.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <thread>

namespace progman {
namespace {

using namespace std::chrono_literals;
using platform::dde::DdeClientConv;
namespace fs = std::filesystem;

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

TEST_F(ProgmanService, EndsByItselfAfterTheLastConversation) {
    const pid_t progman = start_progman({"--idle-seconds=0.2"});
    ASSERT_GT(progman, 0);
    DdeClientConv conv("PROGMAN", "", "", platform::dde::ConnectMode::Manual);
    ASSERT_TRUE(eventually([&] { return conv.open_link(); }));
    // A second one finds the service taken and leaves at once.
    EXPECT_EQ(wait_for_exit(start_progman({})), 0);
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(conv.execute_macro("[CreateGroup(\"RX-Spiele\")]"));
    conv.close_link();
    EXPECT_EQ(wait_for_exit(progman), 0);
    EXPECT_EQ(files_in(directories()).size(), 1u);
}

TEST_F(ProgmanService, RefusesUnknownOptions) {
    EXPECT_EQ(wait_for_exit(start_progman({"--window"})), 2);
    EXPECT_EQ(wait_for_exit(start_progman({"--idle-seconds=x"})), 2);
}

} // namespace
} // namespace progman
