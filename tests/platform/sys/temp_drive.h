#pragma once
// A fresh host directory per test, mapped as drive T:.

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace platform::sys::test {

// The DOS error code that f throws, or 0 when it throws none.
template <class F>
int dos_code_of(F&& f) {
    try {
        f();
    } catch (const DosError& e) {
        return e.code();
    }
    return 0;
}

class TempDrive : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name = (std::filesystem::temp_directory_path() / "dnk-sys-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        root = std::filesystem::canonical(name);
        old_cwd = std::filesystem::current_path();
        map_drive('T', root);
    }

    void TearDown() override {
        std::filesystem::current_path(old_cwd);
        for (char d : mapped) ::unsetenv(env_name(d).c_str());
        reload_drive_map();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Maps a drive letter to a host directory; an empty path takes the drive away.
    void map_drive(char letter, const std::filesystem::path& dir) {
        ::setenv(env_name(letter).c_str(), dir.c_str(), 1);
        mapped.push_back(letter);
        reload_drive_map();
    }

    void put(const std::string& rel, const std::string& content = "") {
        const auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

    std::string slurp(const std::string& rel) const {
        std::ifstream in(root / rel, std::ios::binary);
        std::string content(std::filesystem::file_size(root / rel), '\0');
        in.read(content.data(), static_cast<std::streamsize>(content.size()));
        return content;
    }

    std::filesystem::path root;

  private:
    static std::string env_name(char letter) { return std::string("DNK_DRIVE_") + letter; }
    std::filesystem::path old_cwd;
    std::string mapped;
};

} // namespace platform::sys::test
