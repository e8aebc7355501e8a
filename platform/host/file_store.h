#pragma once
// Where a backend keeps the program's files in a store of its own as well (the browser page:
// its storage), it hears of every file that a rename has put in place or a delete removed.
// Where programs running at once share that store (the page's tabs), it also gives the lock
// they take turns with.

#include <functional>
#include <string>

namespace platform::host {

// The hook brings the store up to date for the file at the host path and returns false when it
// cannot: the rename or delete then fails with DiskWriteError. None by default.
void set_file_change_hook(std::function<bool(const std::string& host_path)> hook);
// Tells the store of a changed file; true without a store.
bool file_changed(const std::string& host_path);

// Whether the store is a browser's, which keeps a page's files only as far as the player lets
// it: a save that fails there is the browser's refusal, not a full or read-only disk.
void set_store_in_browser(bool in_browser);
bool store_in_browser();

// The store's lock: `lock` waits until no other program holds it, brings the file at the host
// path up to date from the store (so that it reads as the last holder left it) and returns a
// token for `unlock`; a negative token where the store has no lock to give. None by default.
struct StoreLock {
    std::function<int(const std::string& host_path)> lock;
    std::function<void(int token)> unlock;
};
void set_store_lock(StoreLock hooks);
// The token of the held lock for the file; negative without a store that gives one.
int lock_store(const std::string& host_path);
void unlock_store(int token);

} // namespace platform::host
