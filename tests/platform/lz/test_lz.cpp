/*
 * Runs the SZDD expansion routines against files on a temporary drive T: and compares the results
 * with fixtures read straight from the host. Most tests go through copy(), which writes SOURCE,
 * opens both ends, runs lz_copy and closes both handles, after which target() reads what arrived.
 * Well-formed compressed input must expand exactly, input without the full signature must pass
 * through unchanged, and cut or damaged input must give an error code or stay within the announced
 * length. The handle test calls the functions directly, because there the order of opening and
 * closing is what matters.
 */
#include "platform/lz/lz.h"
#include "platform/sys/file.h"
#include "tests/platform/sys/temp_drive.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace platform::lz {
namespace {

std::string read_host(const std::filesystem::path& p) {
    // file_size throws when the file does not exist, so a missing fixture fails the test instead
    // of being compared as empty content.
    std::string content(std::filesystem::file_size(p), '\0');
    std::ifstream(p, std::ios::binary)
        .read(content.data(), static_cast<std::streamsize>(content.size()));
    return content;
}

std::string plain_fixture(const std::string& name) {
    return read_host(std::filesystem::path(DNK_LZ_PLAIN_FIXTURES) / name);
}

std::string compressed_fixture(const std::string& name) {
    // The compressed twin has an underscore appended to the full name: sample.txt is paired with
    // sample.txt_.
    return read_host(std::filesystem::path(DNK_LZ_FIXTURES) / (name + "_"));
}

std::uint32_t announced_length(const std::string& szdd) {
    std::uint32_t n = 0;
    // The length is little-endian in bytes 10 to 13, so the loop starts at the highest byte: 0x34
    // 0x12 0 0 gives 0x1234. at() throws when the header is too short.
    for (int i = 3; i >= 0; --i) n = n << 8 | static_cast<unsigned char>(szdd.at(10 + i));
    return n;
}

class LzCopy : public sys::test::TempDrive {
  protected:
    // Copies T:\SOURCE to T:\TARGET the way the installer does; the result of lz_copy.
    long copy(const std::string& source_bytes) {
        // Both files are replaced on every call, so a test can call this in a loop without
        // leftovers from the round before.
        put("SOURCE", source_bytes);
        const int in = lz_open_file("T:\\SOURCE");
        const int out = open_file_create("T:\\TARGET");
        // These are EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // a function returning long cannot do.
        EXPECT_GE(in, 0);
        EXPECT_GE(out, 0);
        const long result = lz_copy(in, out);
        // Both handles are closed before returning, so target() looks at a finished file and
        // repeated calls do not use up handles.
        EXPECT_EQ(lz_close(in), 0);
        EXPECT_EQ(lz_close(out), 0);
        return result;
    }
    std::string target() const { return slurp("TARGET"); }
};

TEST_F(LzCopy, ExpandsWhatMscompressWroteByteForByte) {
    for (const char* name : {"sample.txt", "sample.bin", "empty.dat"}) {
        SCOPED_TRACE(name);
        const std::string original = plain_fixture(name);
        const std::string szdd = compressed_fixture(name);
        ASSERT_EQ(szdd.substr(0, 4), "SZDD");
        EXPECT_EQ(copy(szdd), static_cast<long>(original.size()));
        EXPECT_EQ(target(), original);
    }
}

TEST_F(LzCopy, CopiesOtherFilesUnchanged) {
    const std::string signature = "SZDD\x88\xF0\x27\x33";
    std::string big(200000, '\0');
    // The pattern repeats every 251 bytes, a prime, so a block of a power-of-two size that is
    // lost, doubled or swapped shows up in the comparison.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    const std::string cases[] = {
        "",
        "SZD",
        signature.substr(0, 7),
        "SZDD\x88\xF0\x27\x34"
        "A\0\x10\0\0\0data",
        plain_fixture("sample.txt"),
        big,
    };
    for (const std::string& content : cases) {
        SCOPED_TRACE(content.size());
        EXPECT_EQ(copy(content), static_cast<long>(content.size()));
        EXPECT_EQ(target(), content);
    }
}

TEST_F(LzCopy, CutOffCompressedFileFails) {
    const std::string szdd = compressed_fixture("sample.bin");
    const std::size_t original = plain_fixture("sample.bin").size();
    // The cuts fall after the signature, inside the 14-byte header, right behind it with no data
    // at all, and inside the data up to the last byte but one.
    for (std::size_t length : {std::size_t{8}, std::size_t{9}, std::size_t{13}, std::size_t{14},
                               std::size_t{40}, szdd.size() / 2, szdd.size() - 1}) {
        SCOPED_TRACE(length);
        EXPECT_EQ(copy(szdd.substr(0, length)), LZERROR_READ);
        // Output written before the data ran out may remain in the target; it only has to be
        // shorter than the whole.
        EXPECT_LT(target().size(), original);
    }
}

TEST_F(LzCopy, DamagedHeaderFails) {
    const std::string szdd = compressed_fixture("sample.txt");
    struct Case {
        std::size_t at;
        char value;
        long expected;
    };
    // Offset 8 is the method byte and 10 to 13 hold the length. With 0x7F in byte 13 at least
    // 0x7F000000 bytes are announced, so the input ends long before the output is complete.
    const Case cases[] = {
        {8, 'B', LZERROR_UNKNOWNALG}, // compression method
        {10, '\xFF', LZERROR_READ},   // announced length far beyond the data
        {13, '\x7F', LZERROR_READ},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        std::string damaged = szdd;
        damaged[c.at] = c.value;
        EXPECT_EQ(copy(damaged), c.expected);
    }
}

TEST_F(LzCopy, ShorterAnnouncedLengthWritesNoMore) {
    std::string szdd = compressed_fixture("sample.txt");
    // The length becomes 10, 0, 0, 0, that is ten bytes. Compressed data left over after that is
    // no error.
    szdd[10] = 10;
    szdd[11] = szdd[12] = szdd[13] = 0;
    EXPECT_EQ(copy(szdd), 10);
    EXPECT_EQ(target(), plain_fixture("sample.txt").substr(0, 10));
}

// Random damage to the data: whatever comes out, never more than the header announces, and the
// result is the announced length or an error. Run under the sanitizers this also proves that no
// byte outside the buffers is touched.
TEST_F(LzCopy, DamagedDataNeverWritesPastTheAnnouncedLength) {
    const std::string szdd = compressed_fixture("sample.bin");
    const std::uint32_t announced = announced_length(szdd);
    // The standard fixes the sequence mt19937 yields for a seed, so a failing round can be
    // repeated.
    std::mt19937 random(6);
    for (int round = 0; round < 200; ++round) {
        std::string damaged = szdd;
        const int flips = 1 + static_cast<int>(random() % 16);
        for (int i = 0; i < flips; ++i) {
            // Damage starts at byte 14 to keep the header, and with it the announced length,
            // intact. The same place may be hit twice, so flips is an upper bound.
            damaged[14 + random() % (damaged.size() - 14)] = static_cast<char>(random());
        }
        // Every fourth round also cuts the file, at the earliest right behind the header.
        if (round % 4 == 0) damaged.resize(14 + random() % (damaged.size() - 14));
        const long result = copy(damaged);
        EXPECT_TRUE(result == LZERROR_READ || result == static_cast<long>(announced)) << result;
        EXPECT_LE(target().size(), announced);
    }
}

TEST_F(LzCopy, NoiseWithAHugeAnnouncedLengthFails) {
    std::string noise = "SZDD\x88\xF0\x27\x33"
                        "A\0\xFF\xFF\xFF\xFF";
    std::mt19937 random(7);
    for (int i = 0; i < 5000; ++i) noise += static_cast<char>(random());
    EXPECT_EQ(copy(noise), LZERROR_READ);
    EXPECT_LE(target().size(), 5000u * 9);
}

TEST_F(LzCopy, BadHandles) {
    put("SOURCE", "data");
    EXPECT_EQ(lz_open_file("T:\\MISSING"), LZERROR_BADINHANDLE);
    EXPECT_EQ(lz_open_file("T:\\NO\\SOURCE"), LZERROR_BADINHANDLE);
    EXPECT_EQ(lz_open_file("T:\\BAD|NAME"), LZERROR_BADINHANDLE);
    EXPECT_EQ(open_file_create("T:\\NO\\TARGET"), LZERROR_BADOUTHANDLE);

    put("LOCKED", "old");
    sys::set_read_only("T:\\LOCKED", true);
    EXPECT_EQ(open_file_create("T:\\LOCKED"), LZERROR_BADOUTHANDLE);
    // A refused create must not have emptied the file on the way.
    EXPECT_EQ(slurp("LOCKED"), "old");

    const int in = lz_open_file("T:\\SOURCE");
    const int out = open_file_create("T:\\TARGET");
    // The checks below need two real handles, so the test ends here without them.
    ASSERT_GE(in, 0);
    ASSERT_GE(out, 0);
    EXPECT_EQ(lz_copy(-5, out), LZERROR_BADINHANDLE);
    EXPECT_EQ(lz_copy(in, 9999), LZERROR_BADOUTHANDLE);
    // Reading and writing through one handle is refused as a bad value, although the handle itself
    // is valid.
    EXPECT_EQ(lz_copy(in, in), LZERROR_BADVALUE);
    EXPECT_EQ(lz_close(in), 0);
    EXPECT_EQ(lz_close(in), LZERROR_BADINHANDLE);
    // out is still open here, so the error can only come from the closed source.
    EXPECT_EQ(lz_copy(in, out), LZERROR_BADINHANDLE);
    // A closed handle is given out again.
    EXPECT_EQ(lz_open_file("T:\\SOURCE"), in);
    EXPECT_EQ(lz_close(in), 0);
    EXPECT_EQ(lz_close(out), 0);
}

TEST_F(LzCopy, CreatingEmptiesAnExistingTarget) {
    put("TARGET", "a longer earlier content");
    // Without truncation the target would keep the 21 old characters behind "new".
    EXPECT_EQ(copy("new"), 3);
    EXPECT_EQ(target(), "new");
}

} // namespace
} // namespace platform::lz
