#pragma once
// The page's files. The program's directory lives in the page's memory, filled by the loader
// with what ships (help, sound bank, default settings); the files the program saves there are
// also kept in the browser's storage (IndexedDB), read back over the shipped ones at the next
// start.

#include <string>

namespace platform::backend {

// The program's directory in the page, as a host path; the program file's name lies in it.
inline constexpr const char* program_directory = "/home/web_user/dnk";
// Where the browser's storage is mounted; the loader has read it before the program starts.
inline constexpr const char* storage_directory = "/persist";

// Copies the stored files into the program's directory and gives the program its file name.
void install_program_files();

// A file of the program's directory was saved or deleted: the storage gets the same, and is
// written through to the browser. False when that failed.
bool keep_in_storage(const std::string& host_path);

} // namespace platform::backend
