// The portable half of replacing a file; what the host answers lives in host_replace.h.

#include "platform/sys/replace_file.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/host_file.h"
#include "platform/sys/host_fs.h"
#include "platform/sys/host_replace.h"
#include "platform/sys/paths.h"

#include <optional>
#include <utility>

namespace platform::sys {
namespace fs = std::filesystem;

namespace {

struct Target {
    fs::path host;
    std::string name; // in its directory
};

// Takes the last component as the name and refuses a path that has none to replace: `/saves/` ends
// in an empty name and `/saves/..` in `..`, and both throw PathNotFound before any directory is
// opened.
Target target_at(fs::path host) {
    Target t{std::move(host), {}};
    t.name = host_text(t.host.filename());
    if (t.name.empty() || t.name == "." || t.name == "..") throw DosError(dos::PathNotFound);
    return t;
}

Target target_of(const std::string& dos_path) {
    return target_at(to_host(dos_path));
}

// A descriptor that closes itself unless handed on.
class Held {
  public:
    explicit Held(int fd) : fd_(fd) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
        if (fd_ >= 0) detail::close_descriptor(fd_, false);
    }
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

} // namespace

FileReplacement::FileReplacement(int dir_fd, int hold_fd, fs::path host, std::string target,
                                 std::string temp, File file)
    : dir_fd_(dir_fd), hold_fd_(hold_fd), host_(std::move(host)), target_(std::move(target)),
      temp_(std::move(temp)), file_(std::move(file)) {}

// The source is left with done_ true and both descriptors at -1, so its destructor neither removes
// the new file nor closes what now belongs to this object.
FileReplacement::FileReplacement(FileReplacement&& other) noexcept
    : dir_fd_(std::exchange(other.dir_fd_, -1)), hold_fd_(std::exchange(other.hold_fd_, -1)),
      host_(std::move(other.host_)), target_(std::move(other.target_)),
      temp_(std::move(other.temp_)), file_(std::move(other.file_)),
      done_(std::exchange(other.done_, true)) {}

FileReplacement FileReplacement::begin(const std::string& dos_path) {
    return begin_host(to_host(dos_path));
}

FileReplacement FileReplacement::begin_host(const fs::path& host, std::optional<unsigned> mode) {
    Target t = target_at(host);
    Held dir(detail::open_target_directory(t.host));
    // Runs before the sweep and the creation, so a refused target throws with nothing in the
    // directory touched; `dir` closes itself on that path.
    const auto old_permissions = detail::check_target(dir.get(), t.host, t.name);
    // An explicit mode wins over what the old file had.
    const auto permissions = mode ? mode : old_permissions;
    detail::remove_leftovers(dir.get(), t.host, t.name);
    detail::NewFile f = detail::create_new_file(dir.get(), t.host, t.name, permissions);
    return FileReplacement(dir.release(), f.hold, std::move(t.host), std::move(t.name),
                           std::move(f.name), File(f.fd));
}

FileReplacement::~FileReplacement() {
    discard();
}

// Shared by the destructor and both outcomes of commit(). It may run repeatedly: done_ guards the
// removal and each descriptor becomes -1 once closed. hold_fd_ is closed only after the removal,
// so the new file stays held until its name is gone.
void FileReplacement::discard() noexcept {
    if (!done_) {
        done_ = true;
        if (file_.is_open()) file_ = File();
        detail::remove_new_file(dir_fd_, host_, temp_);
    }
    if (hold_fd_ >= 0) detail::close_descriptor(std::exchange(hold_fd_, -1), false);
    if (dir_fd_ >= 0) detail::close_descriptor(std::exchange(dir_fd_, -1), false);
}

void FileReplacement::commit() {
    // Also reached on a second commit() or on a moved-from object.
    if (done_) throw DosError(dos::FileNotOpen);
    try {
        // Closing comes before the rename, so an error here leaves the old file in place.
        file_.close();
        detail::rename_new_file(dir_fd_, host_, temp_, target_);
    } catch (...) {
        discard();
        throw;
    }
    // Set as soon as the rename succeeds, since temp_ no longer names our file. If sync_directory
    // throws, the destructor then only closes descriptors.
    done_ = true;
    // The rename itself reaches the disk with the directory; a directory that does not take it
    // fails the save, although the new file is in place.
    detail::sync_directory(dir_fd_);
    discard();
    detail::file_changed(host_);
}

void replace_file(const std::string& dos_path, std::span<const std::byte> bytes) {
    // Lives outside the try so that only begin() can lead to the in-place rewrite. A failed write
    // or commit goes straight to the caller, with the old file not emptied.
    std::optional<FileReplacement> r;
    try {
        r.emplace(FileReplacement::begin(dos_path));
    } catch (const DosError& e) {
        if (e.code() != dos::AccessDenied) throw;
        // A directory that takes no new file, with a writable file in it.
        const Target t = target_of(dos_path);
        // When the rewrite is declined, the AccessDenied from begin() is rethrown.
        if (!detail::rewrite_in_place(t.host, t.name, bytes)) throw;
        detail::file_changed(t.host);
        return;
    }
    r->file().write(bytes.data(), bytes.size());
    r->commit();
}

// Has no in-place fallback: AccessDenied from begin_host reaches the caller.
void replace_host_file(const fs::path& host, std::span<const std::byte> bytes,
                       std::optional<unsigned> mode) {
    FileReplacement r = FileReplacement::begin_host(host, mode);
    r.file().write(bytes.data(), bytes.size());
    r.commit();
}

} // namespace platform::sys
