#include "platform/dde/socket_dir.h"

#include "platform/dde/protocol.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::dde {
namespace {

namespace fs = std::filesystem;

// A directory of ours that nobody else may enter or write.
bool private_directory(const fs::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

std::optional<fs::path> runtime_base() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return std::nullopt;
    // The runtime directory itself may be reached through a link the system set up.
    struct stat st {};
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        return std::nullopt;
    }
    return fs::path(runtime);
}

} // namespace

std::optional<fs::path> socket_directory(bool create) {
    const auto base = runtime_base();
    const fs::path dir =
        base ? *base / "dnk-dde" : fs::path("/tmp") / ("dnk-dde-" + std::to_string(::geteuid()));
    if (create && ::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    if (!private_directory(dir)) return std::nullopt;
    return dir;
}

std::optional<fs::path> service_file(std::string_view service, std::string_view suffix,
                                     bool create) {
    if (!valid_service_name(service)) return std::nullopt;
    const auto dir = socket_directory(create);
    if (!dir) return std::nullopt;
    std::string name;
    for (char c : service) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    name += suffix;
    fs::path p = *dir / name;
    if (p.native().size() >= sizeof(sockaddr_un::sun_path)) return std::nullopt;
    return p;
}

} // namespace platform::dde
