#include "platform/dde/socket_dir.h"

#include "platform/dde/protocol.h"
#include "platform/sys/user_dirs.h"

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

// The longest name of a service's file: 32 characters and ".sock" or ".lock".
constexpr std::size_t longest_file_name = 32 + 5;

// A directory of ours that nobody else may enter or write.
bool private_directory(const fs::path& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// A directory of ours, reached through links the system may have set up, that nobody else may
// write, so nobody else can put a name into it first.
bool our_directory(const fs::path& dir) {
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 022) == 0;
}

// Whether every service's file fits into a socket's address below `base`.
bool short_enough(const fs::path& base) {
    return (base / "dnk-dde").native().size() + 1 + longest_file_name <
           sizeof(sockaddr_un::sun_path);
}

std::optional<fs::path> runtime_base() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return std::nullopt;
    struct stat st {};
    if (::stat(runtime, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        return std::nullopt;
    }
    return fs::path(runtime);
}

// The user's cache directory ($XDG_CACHE_HOME, normally ~/.cache), made (mode 0700) where it
// is missing and `create` says so. A client looks there while it is missing (nobody serves yet).
std::optional<fs::path> cache_base(bool create) {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (!(cache && cache[0] == '/') && !sys::home_directory()) return std::nullopt;
    const fs::path base = sys::xdg_directory("XDG_CACHE_HOME", ".cache");
    if (!short_enough(base)) return std::nullopt;
    if (create) ::mkdir(base.c_str(), 0700);
    if (our_directory(base) || (!create && ::access(base.c_str(), F_OK) != 0 && errno == ENOENT))
        return base;
    return std::nullopt;
}

// Where the directory lies: in the runtime directory of the user's session; without one, in the
// user's cache directory, which nobody else can take first; where neither will do (no home, or
// a home too deep for a socket's address), in /tmp.
fs::path socket_directory_path(bool create) {
    if (const auto base = runtime_base()) return *base / "dnk-dde";
    if (const auto base = cache_base(create)) return *base / "dnk-dde";
    return fs::path("/tmp") / ("dnk-dde-" + std::to_string(::geteuid()));
}

} // namespace

std::optional<fs::path> socket_directory(bool create) {
    const fs::path dir = socket_directory_path(create);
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
