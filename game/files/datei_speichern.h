#pragma once
// Saving a data file where the player's files lie (beside the program, or in the player's data
// directory) without ever losing the one that was there: the record goes to a new file beside
// it, which replaces the old one only once it is written and closed (or, where the directory
// takes no new file but the file may be written, into the file itself).
// No system box asks about the drive meanwhile; a failure is the caller's to report.

#include <cstdint>
#include <span>
#include <string>

namespace dnk {

// Writes `satz` as the whole of data file `datei` ("DNKHIGH.DAT"); true when it is in place.
// A failure leaves the old file as it was and removes what was begun.
bool DatenSpeichern(const std::string& datei, std::span<const std::uint8_t> satz);

} // namespace dnk
