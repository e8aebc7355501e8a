// The Apps list: an entry written, read back as Windows keeps it, and removed again.

#include "platform/sys/app_list.h"

#include <gtest/gtest.h>
#include <random>
#include <string>

namespace platform::sys {
namespace {

class AppList : public ::testing::Test {
  protected:
    void TearDown() override { unregister_app(key); }
    const std::string key = "DnkTest" + std::to_string(std::random_device()());
};

TEST_F(AppList, AnEntryIsListedUntilItIsRemoved) {
    ASSERT_TRUE(app_list_available());
    EXPECT_EQ(registered_app(key), std::nullopt);
    AppEntry entry{"Denko Maxidrall",
                   "1.1",
                   "RX-Spiele",
                   "C:\\Spiele\\Bärenhöhle",
                   "C:\\Spiele\\Bärenhöhle\\dnk.exe",
                   "\"C:\\Spiele\\Bärenhöhle\\DEINST.EXE\" --uninstall",
                   4096 * 1024 + 1};
    register_app(key, entry);
    auto listed = registered_app(key);
    ASSERT_TRUE(listed);
    entry.size = 4097 * 1024; // whole KiB, rounded up
    EXPECT_EQ(*listed, entry);

    // Installed again elsewhere: the one entry follows.
    entry.location = "D:\\DNK";
    register_app(key, entry);
    listed = registered_app(key);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->location, "D:\\DNK");

    unregister_app(key);
    EXPECT_EQ(registered_app(key), std::nullopt);
    unregister_app(key); // gone already: no error
}

TEST_F(AppList, TheStartMenusProgramsAreAFolder) {
    const auto programs = menu_programs_directory();
    ASSERT_FALSE(programs.empty());
    EXPECT_TRUE(std::filesystem::is_directory(programs)) << programs;
}

} // namespace
} // namespace platform::sys
