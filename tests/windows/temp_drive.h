#pragma once
// A fresh directory per test in the Windows temporary folder, mapped as drive T:, and the
// chores of the Windows tests.

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <windows.h>

namespace platform::sys::test {

namespace fs = std::filesystem;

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

// Sets an environment variable for as long as the object lives.
class EnvironmentSetting {
  public:
    EnvironmentSetting(std::wstring name, const std::wstring& value) : name_(std::move(name)) {
        wchar_t old[32768];
        const DWORD n = ::GetEnvironmentVariableW(name_.c_str(), old, 32768);
        if (n > 0 && n < 32768) old_ = std::wstring(old, n);
        ::SetEnvironmentVariableW(name_.c_str(), value.c_str());
    }
    ~EnvironmentSetting() {
        ::SetEnvironmentVariableW(name_.c_str(), old_ ? old_->c_str() : nullptr);
    }
    EnvironmentSetting(const EnvironmentSetting&) = delete;
    EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

  private:
    std::wstring name_;
    std::optional<std::wstring> old_;
};

class TempDrive : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device random;
        root = fs::temp_directory_path() / (L"dnk-sys-" + std::to_wstring(random()));
        fs::create_directories(root);
        root = fs::canonical(root);
        map_drive('T', root);
    }

    void TearDown() override {
        settings_.clear();
        reload_drive_map();
        std::error_code ec;
        for (const auto& e : fs::recursive_directory_iterator(root, ec))
            ::SetFileAttributesW(e.path().c_str(), FILE_ATTRIBUTE_NORMAL);
        fs::remove_all(root, ec);
    }

    // Maps a drive letter to a host directory.
    void map_drive(char letter, const fs::path& dir) {
        settings_.emplace_back(std::make_unique<EnvironmentSetting>(
            std::wstring(L"DNK_DRIVE_") + static_cast<wchar_t>(letter), dir.native()));
        reload_drive_map();
    }

    // The host path of a name below the drive, written in UTF-8 with '/' between names.
    fs::path at(const std::string& rel) const { return root / host_path(rel); }

    void put(const std::string& rel, const std::string& content = "") {
        const fs::path p = at(rel);
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }

    std::string slurp(const std::string& rel) const {
        std::ifstream in(at(rel), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void set_attribute(const std::string& rel, DWORD attribute) {
        ::SetFileAttributesW(at(rel).c_str(), ::GetFileAttributesW(at(rel).c_str()) | attribute);
    }

    // The names in a directory below the drive, sorted.
    std::vector<std::string> names_in(const std::string& rel) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(at(rel)))
            out.push_back(host_text(e.path().filename()));
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path root;

  private:
    std::vector<std::unique_ptr<EnvironmentSetting>> settings_;
};

} // namespace platform::sys::test
