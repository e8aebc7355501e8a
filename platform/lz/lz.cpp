/*
 * Maps small integer handles to open files in one process-wide table and turns file exceptions
 * into negative codes. A handle from either open function goes to lz_copy, which looks up the
 * files and passes them to copy_or_expand, and in the end to lz_close, which takes the file out of
 * the table before closing it. Both kinds share the numbering, so a handle does not tell whether
 * it was opened for reading or writing.
 */
#include "platform/lz/lz.h"

#include "platform/lz/expand.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <memory>
#include <mutex>
#include <vector>

namespace platform::lz {
namespace {

// Open files by handle; a closed handle's slot is given out again, lowest first, as DOS does.
class HandleTable {
  public:
    int add(sys::File file) {
        std::lock_guard lock(mutex_);
        // Each file has its own heap object, so a pointer from find stays good when the vector
        // grows. It ends when lz_close takes the handle.
        auto entry = std::make_unique<sys::File>(std::move(file));
        // With 0, 1 and 2 open and 1 then closed, the next file gets 1 and the one after it 3.
        for (std::size_t i = 0; i < files_.size(); ++i) {
            if (!files_[i]) {
                files_[i] = std::move(entry);
                return static_cast<int>(i);
            }
        }
        files_.push_back(std::move(entry));
        return static_cast<int>(files_.size() - 1);
    }

    // Callers use the file outside the lock; handles belong to one thread, as they always did.
    sys::File* find(int handle) {
        std::lock_guard lock(mutex_);
        if (handle < 0 || static_cast<std::size_t>(handle) >= files_.size()) return nullptr;
        return files_[static_cast<std::size_t>(handle)].get();
    }

    std::unique_ptr<sys::File> take(int handle) {
        std::lock_guard lock(mutex_);
        if (handle < 0 || static_cast<std::size_t>(handle) >= files_.size()) return nullptr;
        // The move leaves a null slot, which add may fill again and which makes a second close
        // return LZERROR_BADINHANDLE.
        return std::move(files_[static_cast<std::size_t>(handle)]);
    }

  private:
    std::mutex mutex_;
    std::vector<std::unique_ptr<sys::File>> files_;
};

HandleTable& handles() {
    static HandleTable table;
    return table;
}

} // namespace

int lz_open_file(const std::string& dos_path) {
    try {
        return handles().add(sys::File::open(dos_path, sys::Access::Read));
    } catch (const sys::DosError&) {
        return LZERROR_BADINHANDLE;
    }
}

int open_file_create(const std::string& dos_path) {
    try {
        return handles().add(sys::File::create(dos_path));
    } catch (const sys::DosError&) {
        return LZERROR_BADOUTHANDLE;
    }
}

long lz_copy(int source, int target) {
    sys::File* in = handles().find(source);
    if (!in) return LZERROR_BADINHANDLE;
    sys::File* out = handles().find(target);
    if (!out) return LZERROR_BADOUTHANDLE;
    // Source and target would share one file position, so writes would disturb the reading.
    if (in == out) return LZERROR_BADVALUE;
    return detail::copy_or_expand(*in, *out);
}

long lz_copy(int source, sys::File& target) {
    sys::File* in = handles().find(source);
    if (!in) return LZERROR_BADINHANDLE;
    if (!target.is_open()) return LZERROR_BADOUTHANDLE;
    return detail::copy_or_expand(*in, target);
}

int lz_close(int handle) {
    std::unique_ptr<sys::File> file = handles().take(handle);
    if (!file) return LZERROR_BADINHANDLE;
    try {
        // Closing here rather than in the destructor lets a failure be reported. The slot is
        // already empty, so the handle is gone either way.
        file->close();
    } catch (const sys::DosError&) {
        return LZERROR_WRITE;
    }
    return 0;
}

} // namespace platform::lz
