#include "progman/atomic_file.h"

#include "platform/dde/unique_fd.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace progman {
namespace {

namespace fs = std::filesystem;
using platform::dde::UniqueFd;

[[noreturn]] void fail(const char* what, const fs::path& p) {
    throw std::system_error(errno, std::generic_category(), std::string(what) + " " + p.string());
}

void make_directories(const fs::path& dir) {
    if (dir.empty() || fs::is_directory(dir)) return;
    make_directories(dir.parent_path());
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) fail("mkdir", dir);
}

void write_all(int fd, std::string_view content, const fs::path& p) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) fail("write", p);
        content.remove_prefix(static_cast<std::size_t>(n));
    }
}

} // namespace

void write_file_atomically(const fs::path& path, std::string_view content) {
    make_directories(path.parent_path());
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    std::string temp = (path.parent_path() / name).string();
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd) fail("create", temp);
    try {
        write_all(fd.get(), content, temp);
        if (::fchmod(fd.get(), 0644) != 0) fail("chmod", temp);
        if (::fsync(fd.get()) != 0) fail("fsync", temp);
        if (::close(fd.get()) != 0) {
            fd.release();
            fail("close", temp);
        }
        fd.release();
        if (::rename(temp.c_str(), path.c_str()) != 0) fail("rename", path);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    // The rename itself reaches the disk with the directory.
    UniqueFd dir(::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir) ::fsync(dir.get());
}

} // namespace progman
