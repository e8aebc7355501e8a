/*
 * Reads a small plain file whole, opening it first and checking type and size on the descriptor,
 * so that the file checked is the file read even if its name is replaced meanwhile.
 */
#include "platform/sys/outside_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::sys {

namespace {

// Up to `size` + 1 bytes, so that a file that grew since it was looked at shows it.
std::optional<std::string> read_up_to(int fd, std::size_t size) {
    std::string text(size + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // With a size of 10, an eleventh byte means the file grew, and it is refused; one that shrank
    // is returned at its shorter length.
    if (got > size) return std::nullopt;
    text.resize(got);
    return text;
}

} // namespace

std::optional<std::string> read_outside_file(const std::filesystem::path& host, std::size_t limit) {
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before fstat could
    // reject it.
    const int fd = ::open(host.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    std::optional<std::string> text;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
        static_cast<std::size_t>(st.st_size) <= limit)
        text = read_up_to(fd, static_cast<std::size_t>(st.st_size));
    ::close(fd);
    return text;
}

} // namespace platform::sys
