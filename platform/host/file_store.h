#pragma once
// Where a backend keeps the program's files in a store of its own as well (the browser page:
// its storage), it hears of every file that a rename has put in place or a delete removed.

#include <functional>
#include <string>

namespace platform::host {

// The hook brings the store up to date for the file at the host path and returns false when it
// cannot: the rename or delete then fails with DiskWriteError. None by default.
void set_file_change_hook(std::function<bool(const std::string& host_path)> hook);
// Tells the store of a changed file; true without a store.
bool file_changed(const std::string& host_path);

} // namespace platform::host
