#pragma once
// Replacing a whole file so that the one that was there is never lost: the new contents go to
// a new file beside it, under a unique name, created exclusively and never through a symbolic
// link; it is synced and renamed over the old one only when complete, and the directory is
// synced after. The directory is looked up once and every step goes through its handle, so
// nothing can swap it in between. Every failure throws DosError and leaves nothing behind; what
// a killed replacement left is removed by the next one of the same file.

#include "platform/sys/file.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform::sys {

class FileReplacement {
  public:
    // Creates the new file beside `dos_path`, first removing the new files of earlier
    // replacements that no process holds any more. AccessDenied when the file there is
    // read-only or a directory; PathNotFound when the directory is missing.
    static FileReplacement begin(const std::string& dos_path);
    // The same for a file named by its host path, outside the drives (the desktop's menu files,
    // a cache), with the permissions `mode` where the host keeps such; without, the old file's
    // or, for a new one, the host's own.
    static FileReplacement begin_host(const std::filesystem::path& host,
                                      std::optional<unsigned> mode = std::nullopt);

    FileReplacement(FileReplacement&& other) noexcept;
    FileReplacement& operator=(FileReplacement&&) = delete;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    // Removes the new file unless it was committed.
    ~FileReplacement();

    // The new file, open for writing.
    File& file() { return file_; }
    // Syncs and closes the new file and renames it over the old one.
    void commit();

  private:
    FileReplacement(int dir_fd, int hold_fd, std::filesystem::path host, std::string target,
                    std::string temp, File file);
    void discard() noexcept;

    int dir_fd_ = -1;
    int hold_fd_ = -1;           // keeps the new file's lock until it is renamed or removed
    std::filesystem::path host_; // the target's host path
    std::string target_;         // names inside the directory
    std::string temp_;
    File file_;
    bool done_ = false;
};

// Writes `bytes` as the whole of the file through a FileReplacement. Where the directory allows
// no new file but the file there is writable (a shared installation), the file is rewritten in
// place instead: emptied, written and synced.
void replace_file(const std::string& dos_path, std::span<const std::byte> bytes);
// Writes `bytes` as the whole of the file at host path `host` through a FileReplacement with the
// permissions `mode` (see begin_host).
void replace_host_file(const std::filesystem::path& host, std::span<const std::byte> bytes,
                       std::optional<unsigned> mode = std::nullopt);

} // namespace platform::sys
