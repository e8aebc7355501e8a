#pragma once
// The page's files. The program's directory lives in the page's memory, filled by the loader
// with what ships (help, sound bank, default settings); the files the program saves there are
// also kept in the browser's storage (IndexedDB), read back over the shipped ones at the next
// start. Every tab of the page shares that storage, and takes turns with the others through its
// lock.

#include <string>

namespace platform::backend {

// The program's file in the page, as a host path; the loader fills its directory.
inline constexpr const char* program_file = DNK_WEB_PROGRAM;
// Where the browser's storage is mounted.
inline constexpr const char* storage_directory = "/persist";

// Mounts and reads the browser's storage, copies the stored files into the program's directory
// and gives the program its file name.
void install_program_files();

// A file of the program's directory was saved or deleted: the storage gets the same, and is
// written through to the browser. False when that failed.
bool keep_in_storage(const std::string& host_path);

// The storage's lock, shared by the page's tabs (Web Locks): waits until no other tab holds it,
// then copies the file at the host path from the storage as the last holder left it. Returns
// the lock's token, or -1 where the storage gives none: a file it does not keep, a browser
// without Web Locks or without storage.
int lock_storage(const std::string& host_path);
void unlock_storage(int token);

} // namespace platform::backend
