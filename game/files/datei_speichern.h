#pragma once
// Saving a data file where the player's files lie (beside the program, or in the player's data
// directory) without ever losing the one that was there: the record goes to a new file beside
// it, which replaces the old one only once it is written and closed (or, where the directory
// takes no new file but the file may be written, into the file itself).
// No system box asks about the drive meanwhile; a failure is the caller's to report.

#include "platform/sys/file_lock.h"

#include <cstdint>
#include <span>
#include <string>

namespace dnk {

// The lock that games running at once take turns with on data file `datei`: held to read the
// file again and write it, never while a dialog waits for the player. Where the file system
// has no locks it binds nobody: the saves go on, and of two results entered at the same moment
// the file may then keep only the one written last.
platform::sys::FileLock DateiSperren(const std::string& datei);

// Writes `satz` as the whole of data file `datei` ("DNKHIGH.DAT") under its lock; true when it
// is in place. A failure leaves the old file as it was and removes what was begun.
bool DatenSpeichern(const std::string& datei, std::span<const std::uint8_t> satz);
// The same, for a caller that holds the lock already.
bool DatenSchreiben(const std::string& datei, std::span<const std::uint8_t> satz);

} // namespace dnk
