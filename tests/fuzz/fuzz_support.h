#pragma once
// What the harnesses share: a drive of their own for the files a loader reads, and a check
// that ends the run loudly, so that the fuzzer and the replaying test both see a broken rule.

#include "platform/sys/paths.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <unistd.h>

namespace dnk::fuzz {

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition);                   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// A fresh host directory, mapped as drive F: for the whole run and removed at its end.
class FuzzDrive {
  public:
    FuzzDrive() {
        std::string name = (std::filesystem::temp_directory_path() / "dnk-fuzz-XXXXXX").string();
        if (!::mkdtemp(name.data())) std::abort();
        root_ = name;
        ::setenv("DNK_DRIVE_F", root_.c_str(), 1);
        platform::sys::reload_drive_map();
    }
    ~FuzzDrive() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }

    void put(const std::string& name, std::span<const std::uint8_t> bytes) const {
        std::ofstream(root_ / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

  private:
    std::filesystem::path root_;
};

inline FuzzDrive& drive() {
    static FuzzDrive d;
    return d;
}

} // namespace dnk::fuzz
