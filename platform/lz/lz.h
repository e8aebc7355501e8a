#pragma once
// LZ expansion: files opened by small integer handles, and a copy that expands SZDD data.
//
// lz_open_file opens a source for reading; open_file_create creates (or empties) a target.
// lz_copy copies the source to the target: a file that starts with the SZDD signature is
// expanded, any other file is copied unchanged. The result is the number of bytes written or
// one of the negative LZERROR_ codes. A damaged or cut-off SZDD file is an error; the target
// then holds what was written before the damage showed. Files are named by DOS paths.

#include "platform/sys/file.h"

#include <string>

namespace platform::lz {

inline constexpr int LZERROR_BADINHANDLE = -1;  // the source handle is not open
inline constexpr int LZERROR_BADOUTHANDLE = -2; // the target handle is not open
inline constexpr int LZERROR_READ = -3;         // reading failed, or damaged compressed data
inline constexpr int LZERROR_WRITE = -4;        // writing failed (a full disk)
inline constexpr int LZERROR_GLOBALLOC = -5;    // out of memory
inline constexpr int LZERROR_BADVALUE = -7;     // a handle used as both source and target
inline constexpr int LZERROR_UNKNOWNALG = -8;   // SZDD with a compression method we lack

// Opens an existing file for reading. A handle (0 or more), or LZERROR_BADINHANDLE when the
// file cannot be opened.
int lz_open_file(const std::string& dos_path);

// Creates a file, or empties an existing one, for writing. A handle, or LZERROR_BADOUTHANDLE
// when it cannot be created (a missing directory, a read-only file or medium, ...).
int open_file_create(const std::string& dos_path);

// Copies the whole of `source`, from its start, into `target` at its current place.
long lz_copy(int source, int target);
// The same into a file opened otherwise (a new file that is to replace another).
long lz_copy(int source, sys::File& target);

// Closes a handle of either kind. 0, or LZERROR_WRITE when flushing a written file failed,
// or LZERROR_BADINHANDLE when the handle is not open.
int lz_close(int handle);

} // namespace platform::lz
