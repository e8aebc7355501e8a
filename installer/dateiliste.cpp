/*
 * Settles which directory the installer copies from: the one set by the caller if there is one,
 * otherwise that of the running module.
 */
#include "installer/dateiliste.h"

#include "platform/sys/paths.h"

#include <utility>

namespace inst {

namespace {

std::string& Vorgabe() {
    // Kept across calls, so a setting holds until the next one.
    static std::string vorgabe;
    return vorgabe;
}

} // namespace

std::string Quellverzeichnis() {
    if (!Vorgabe().empty()) return Vorgabe();
    return platform::sys::dos_directory_of(platform::sys::module_file_name());
}

void QuellverzeichnisSetzen(std::string dos_verzeichnis) {
    Vorgabe() = std::move(dos_verzeichnis);
}

} // namespace inst
