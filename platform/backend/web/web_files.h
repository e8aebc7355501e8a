#pragma once
// The page's files. The program's directory lives in the page's memory, filled by the loader
// with what ships (help, sound bank, default settings); the files the program saves there are
// also kept in the browser's storage (IndexedDB), read back over the shipped ones at the next
// start.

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

} // namespace platform::backend
