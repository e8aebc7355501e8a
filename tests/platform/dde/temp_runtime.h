#pragma once
// A private runtime directory and an empty PATH per test, so that conversations of parallel
// tests never meet and nothing outside the test is found or started.

#include "platform/dde/socket_dir.h"
#include "platform/dde/unique_fd.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::dde::test {

class TempRuntime : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string name =
            (std::filesystem::temp_directory_path() / "dnk-dde-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        root = std::filesystem::canonical(name);
        std::filesystem::create_directory(root / "runtime");
        std::filesystem::permissions(root / "runtime", std::filesystem::perms::owner_all);
        std::filesystem::create_directory(root / "bin");
        keep("XDG_RUNTIME_DIR", (root / "runtime").string());
        keep("PATH", (root / "bin").string());
    }

    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // Sets an environment variable for this test only.
    void keep(const std::string& name, const std::string& value) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        ::setenv(name.c_str(), value.c_str(), 1);
    }

    // A connection to the service that says nothing, as a stuck client holds it; not
    // connected when nothing listens.
    static UniqueFd silent_connection(const std::string& service) {
        const auto path = service_file(service, ".sock", false);
        UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (!path || !fd || path->native().size() >= sizeof addr.sun_path) return {};
        std::strcpy(addr.sun_path, path->c_str());
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
            return {};
        return fd;
    }

    std::filesystem::path root;

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace platform::dde::test
