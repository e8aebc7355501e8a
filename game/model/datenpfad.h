#pragma once
// Where the game's data files lie: beside the running executable.

#include <string>

namespace dnk {

// The directory of the executable with its trailing backslash, in DOS form; tests may name
// another with DatenverzeichnisSetzen (an empty text goes back to the executable's).
std::string Datenverzeichnis();
void DatenverzeichnisSetzen(std::string dos_verzeichnis);

// The full DOS path of the executable, cut after its last backslash, followed by `datei`.
std::string Datenpfad(const std::string& datei);

} // namespace dnk
