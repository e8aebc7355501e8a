#pragma once
// Where the game's data files lie: beside the running executable.

#include <string>

namespace dnk {

// The full DOS path of the executable, cut after its last backslash, followed by `datei`.
std::string Datenpfad(const std::string& datei);

} // namespace dnk
