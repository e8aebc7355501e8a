/*
 * Turns a service application's name into the path of an executable and runs that path through two
 * forks. The outcome of the exec comes back over a close-on-exec pipe: end of file means the
 * program has replaced the grandchild, one byte means the exec failed. A start therefore returns
 * once the exec is decided, without waiting for the program to be ready.
 */
#include "platform/dde/launch.h"

#include "platform/sys/paths.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::dde {
namespace {

namespace fs = std::filesystem;

// Requires a regular file because directories can pass the X_OK test too; symbolic links are
// followed.
bool executable_file(const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// Only what is safe between fork and exec happens in the children. A failed exec is told to
// the parent through `report`, which the exec itself closes.
[[noreturn]] void become_detached(const char* path, int report) {
    // The signal mask survives exec, so signals blocked in the calling thread would stay blocked
    // in the new program.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        ::dup2(null, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
    }
    // With the pipe on 3, everything from 4 up can be closed in one call. The copy made by dup2
    // lacks the close-on-exec flag, so it is set again; otherwise the parent's read would wait as
    // long as the program keeps 3 open.
    if (report != 3) ::dup2(report, 3);
    ::fcntl(3, F_SETFD, FD_CLOEXEC);
    ::close_range(4, ~0U, 0);
    const pid_t grandchild = ::fork();
    if (grandchild == 0) {
        char* const argv[] = {const_cast<char*>(path), nullptr};
        ::execv(path, argv);
        const char failed = 1;
        [[maybe_unused]] const auto ignored = ::write(3, &failed, 1);
        ::_exit(127);
    }
    ::_exit(grandchild < 0 ? 1 : 0);
}

} // namespace

std::optional<fs::path> find_application(const std::string& application) {
    if (application.empty()) return std::nullopt;
    if (application.find('/') != std::string::npos) {
        if (executable_file(application)) return fs::path(application);
        return std::nullopt;
    }
    std::string name;
    for (char c : application)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (const auto self = sys::executable_path();
        self && executable_file(self->parent_path() / name))
        return self->parent_path() / name;
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        // For "/usr/bin:/bin" the first round takes "/usr/bin" and leaves "/bin"; the second finds
        // no colon, takes the rest and empties `dirs`.
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        // An empty entry would mean the working directory; a service is not taken from there.
        if (dir.empty() || dir[0] != '/') continue;
        const fs::path candidate = fs::path(dir) / name;
        if (executable_file(candidate)) return candidate;
    }
    return std::nullopt;
}

bool start_detached(const fs::path& program) {
    const std::string path = program.string();
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) become_detached(path.c_str(), report[1]);
    ::close(report[1]);
    bool started = false;
    if (child > 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        char failed = 0;
        ssize_t n;
        while ((n = ::read(report[0], &failed, 1)) < 0 && errno == EINTR) {
        }
        // Both tests are needed: when the second fork fails nothing is written, so n is 0 as after
        // a good exec, and only the exit status 1 tells them apart.
        started = WIFEXITED(status) && WEXITSTATUS(status) == 0 && n == 0;
    }
    ::close(report[0]);
    return started;
}

} // namespace platform::dde
