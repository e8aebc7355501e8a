#pragma once
// Directories of the target path: whether one exists, and creating one with its parents.

#include <string>

namespace inst {

// True when a directory of that name exists (a plain file does not count). A bare drive,
// "C:" or "C:\", exists when its drive does.
bool VerzeichnisDa(const std::string& pfad);

// Creates the directory with every missing parent, from the top down. A directory that
// cannot be created throws platform::sys::DosError.
void PfadAnlegen(const std::string& pfad);

} // namespace inst
