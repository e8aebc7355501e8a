/*
 * Checks how frames of the DDE protocol are cut out of a byte stream, and which directory and file
 * name a service's socket gets. The frame tests pass bytes from encode_frame or written by hand
 * straight to a FrameReader, without a socket. The directory tests change the environment or the
 * file system below `root` and then ask socket_directory or service_file. One of them also runs a
 * service and a client, to show that both meet in the directory chosen.
 */
#include "platform/backend/headless/fake_clock.h"
#include "platform/dde/client.h"
#include "platform/dde/protocol.h"
#include "platform/dde/socket_dir.h"
#include "tests/platform/dde/temp_runtime.h"
#include "tests/platform/dde/thread_server.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform::dde {
namespace {

TEST(DdeFrames, ComeBackWholeHoweverTheBytesArrive) {
    const std::string big(frame::MaxPayload, 'x');
    const std::string stream = encode_frame(frame::Initiate, "") +
                               encode_frame(frame::Execute, std::string("a\0b", 3)) +
                               encode_frame(frame::Execute, big);
    // A header is the kind and four length bytes, lowest first. The empty first frame is its
    // header alone, so the second starts at offset 5 and announces 3 0 0 0 for its three bytes.
    EXPECT_EQ(stream.substr(0, 5), std::string("I\0\0\0\0", 5));
    EXPECT_EQ(stream.substr(5, 5), std::string("X\3\0\0\0", 5));
    FrameReader reader;
    std::vector<Frame> frames;
    // Asking after every single byte also shows that next() gives nothing for a header or payload
    // still incomplete.
    for (char c : stream) {
        reader.feed(&c, 1);
        while (auto f = reader.next()) frames.push_back(*f);
    }
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].kind, frame::Initiate);
    EXPECT_EQ(frames[0].payload, "");
    EXPECT_EQ(frames[1].payload, std::string("a\0b", 3));
    EXPECT_EQ(frames[2].payload, big);
    EXPECT_FALSE(reader.broken());
}

TEST(DdeFrames, AnOversizedFrameBreaksTheStream) {
    FrameReader reader;
    // Lowest byte first, 01 00 01 00 is 1 + 65,536. No payload follows, so the announced length
    // alone must break the stream.
    const std::string head("X\x01\x00\x01\x00", 5); // 65,537 bytes announced
    reader.feed(head.data(), head.size());
    EXPECT_FALSE(reader.next());
    EXPECT_TRUE(reader.broken());
    // Even a good frame is not read any more: after a refused length nothing tells where the next
    // frame begins.
    const std::string more = encode_frame(frame::Execute, "a");
    reader.feed(more.data(), more.size());
    EXPECT_FALSE(reader.next());
}

using DdeSocketDir = test::TempRuntime;

TEST_F(DdeSocketDir, LiesInTheRuntimeDirectoryClosedToOthers) {
    const auto sock = service_file("PROGMAN", ".sock", true);
    ASSERT_TRUE(sock);
    EXPECT_EQ(*sock, root / "runtime" / "dnk-dde" / "progman.sock");
    struct stat st {};
    // lstat does not follow a link, so the mode is that of the directory itself.
    ASSERT_EQ(::lstat(sock->parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

// Without a runtime directory of the session the conversations meet in the user's cache, which
// no other user can make first, as /tmp/dnk-dde-<uid> could be.
TEST_F(DdeSocketDir, WithoutAUsableRuntimeDirectoryLiesInTheUsersCache) {
    keep("XDG_CACHE_HOME", (root / "cache").string());
    for (const char* runtime : {"relative/dir", "/nonexistent-dnk-runtime"}) {
        keep("XDG_RUNTIME_DIR", runtime);
        const auto dir = socket_directory(true);
        ASSERT_TRUE(dir) << runtime;
        EXPECT_EQ(*dir, root / "cache" / "dnk-dde");
    }
    struct stat st {};
    ASSERT_EQ(::stat((root / "cache").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u) << "the cache directory made as the user's own";
    backend::FakeClock clock;
    test::ThreadServer server(test::idle_after(std::chrono::milliseconds(100)), &clock);
    // Declared after the server and so destroyed before it: the server's destructor waits for the
    // service to end, which needs nobody connected.
    DdeClientConv conv("PROGMAN", "", "", ConnectMode::Automatic, clock);
    EXPECT_EQ(conv.execute_and_wait("[x]"), DdeClientConv::Answer::Done);
    EXPECT_TRUE(std::filesystem::exists(root / "cache" / "dnk-dde" / "progman.sock"));
}

TEST_F(DdeSocketDir, RefusesADirectoryThatIsNotPrivate) {
    const auto dir = root / "runtime" / "dnk-dde";
    std::filesystem::create_directory(root / "elsewhere");
    std::filesystem::create_directory_symlink(root / "elsewhere", dir);
    EXPECT_FALSE(socket_directory(true)) << "a symbolic link";
    std::filesystem::remove(dir);

    std::filesystem::create_directory(dir);
    // Mode 0707, set explicitly because the umask may take bits from a new directory.
    std::filesystem::permissions(dir, std::filesystem::perms::owner_all |
                                          std::filesystem::perms::others_all);
    EXPECT_FALSE(socket_directory(true)) << "open to others";
    EXPECT_FALSE(service_file("PROGMAN", ".sock", true));
}

TEST_F(DdeSocketDir, OnlyPlainServiceNames) {
    for (const char* bad : {"", "../x", "a/b", ".hidden", "pro gman", "x\n",
                            "a-name-that-is-far-too-long-to-be-a-service"}) {
        EXPECT_FALSE(valid_service_name(bad)) << bad;
        // service_file must refuse by itself, or "../x" would lead out of the directory.
        EXPECT_FALSE(service_file(bad, ".sock", true)) << bad;
    }
    for (const char* good : {"PROGMAN", "prog_man-2", "X"}) EXPECT_TRUE(valid_service_name(good));
}

} // namespace
} // namespace platform::dde
