/*
 * Tests for and creates the installer's target directory, working on names stripped of one
 * trailing backslash. PfadAnlegen calls itself for the parent first and uses VerzeichnisDa to stop
 * at the first level that exists.
 */
#include "installer/verzeichnis.h"

#include "platform/sys/directory.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"

#include <cctype>
#include <filesystem>
#include <system_error>

namespace inst {

namespace sys = platform::sys;

namespace {

std::string OhneSchraegstrich(const std::string& pfad) {
    if (!pfad.empty() && pfad.back() == '\\') return pfad.substr(0, pfad.size() - 1);
    return pfad;
}

bool IstLaufwerk(const std::string& pfad) {
    return pfad.size() == 2 && pfad[1] == ':' && std::isalpha(static_cast<unsigned char>(pfad[0]));
}

} // namespace

bool VerzeichnisDa(const std::string& pfad) {
    const std::string name = OhneSchraegstrich(pfad);
    if (IstLaufwerk(name)) {
        const auto wurzel = sys::drive_root(name[0]);
        // The error code keeps is_directory from throwing; a failed query counts as no directory.
        std::error_code fehler;
        return wurzel && std::filesystem::is_directory(*wurzel, fehler);
    }
    sys::DirectorySearch suche(name, sys::attr::Directory);
    const auto eintrag = suche.next();
    // A DOS search for directories also returns plain files, so the attribute decides.
    return eintrag && (eintrag->attributes & sys::attr::Directory) != 0;
}

void PfadAnlegen(const std::string& pfad) {
    const std::string name = OhneSchraegstrich(pfad);
    if (name.size() < 3 || VerzeichnisDa(name)) return;
    const auto trenner = name.find_last_of("\\:");
    // The separator stays with the parent: "C:\A\B" leads to "C:\A\", then to "C:\", which is cut
    // to "C:" and ends the recursion by its length.
    if (trenner != std::string::npos) PfadAnlegen(name.substr(0, trenner + 1));
    sys::make_directory(name);
}

} // namespace inst
