/*
 * Builds file paths by joining a name to a directory: the one held in a function-local string if
 * that is set, else the running module's own.
 */
#include "game/model/datenpfad.h"

#include "platform/sys/paths.h"

#include <utility>

namespace dnk {

namespace {

std::string& Vorgabe() {
    static std::string vorgabe;
    return vorgabe;
}

} // namespace

std::string Datenverzeichnis() {
    if (!Vorgabe().empty()) return Vorgabe();
    return platform::sys::dos_directory_of(platform::sys::module_file_name());
}

void DatenverzeichnisSetzen(std::string dos_verzeichnis) {
    Vorgabe() = std::move(dos_verzeichnis);
}

// No separator is added, so a directory set by the caller must bring its trailing backslash.
std::string Datenpfad(const std::string& datei) {
    return Datenverzeichnis() + datei;
}

} // namespace dnk
