/*
 * Creates the missing parent directories of the target, then hands the bytes to the platform's
 * file replacement, which needs the directory to exist for its new file.
 */
#include "progman/atomic_file.h"

#include "platform/sys/replace_file.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <system_error>

namespace progman {
namespace {

namespace fs = std::filesystem;

void make_directories(const fs::path& dir) {
    if (dir.empty() || fs::is_directory(dir)) return;
    // Parents first, since mkdir makes one level: with only /a present, /a/b/c makes /a/b, then
    // itself.
    make_directories(dir.parent_path());
    // EEXIST is accepted because another process may make the directory after the check above.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "mkdir " + dir.string());
}

} // namespace

void write_file_atomically(const fs::path& path, std::string_view content) {
    make_directories(path.parent_path());
    // Menu files are for every program of the desktop to read.
    platform::sys::replace_host_file(path, std::as_bytes(std::span(content.data(), content.size())),
                                     0644);
}

} // namespace progman
