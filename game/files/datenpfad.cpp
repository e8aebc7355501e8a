#include "game/files/datenpfad.h"

#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "platform/sys/user_dirs.h"

#include <utility>

namespace dnk {

namespace sys = platform::sys;

namespace {

std::string& Vorgabe() {
    static std::string vorgabe;
    return vorgabe;
}

// False only for a program directory that is there and that the player may not write; a
// missing one fails its saves beside the program, as it always did.
bool VerzeichnisBeschreibbar() {
    const std::string verzeichnis = Datenverzeichnis();
    try {
        if (!(sys::file_attributes(verzeichnis) & sys::attr::Directory)) return true;
    } catch (const sys::DosError&) {
        return true;
    }
    return sys::may_write(verzeichnis);
}

bool Installiert() {
    return sys::file_exists(Datenverzeichnis() + Installationsmarke);
}

// What the player may write beside the program: the directory, and the file `daneben` in it.
// Nothing of an installation is the player's, however it may be written.
struct Beschreibbar {
    bool verzeichnis = false, datei = false;
};
Beschreibbar DanebenBeschreibbar(const std::string& daneben) {
    if (Installiert()) return {};
    return {VerzeichnisBeschreibbar(), sys::may_write(daneben)};
}

} // namespace

std::string Datenverzeichnis() {
    if (!Vorgabe().empty()) return Vorgabe();
    return sys::dos_directory_of(sys::module_file_name());
}

std::string DatenverzeichnisSetzen(std::string dos_verzeichnis) {
    return std::exchange(Vorgabe(), std::move(dos_verzeichnis));
}

std::string Datenpfad(const std::string& datei) {
    return Datenverzeichnis() + datei;
}

std::string Spielerverzeichnis() {
    try {
        return sys::to_dos(sys::program_data_directory(Spielnamen)) + "\\";
    } catch (const sys::DosError&) {
        return {};
    }
}

Ablage AblageZumLaden(bool verzeichnis, bool datei, bool eigene) {
    if (verzeichnis || datei) return Ablage::Daneben;
    return eigene ? Ablage::Spieler : Ablage::DanebenNurLesen;
}

Ablage AblageZumSpeichern(bool verzeichnis, bool datei) {
    return verzeichnis || datei ? Ablage::Daneben : Ablage::Spieler;
}

Ladeort SpielerdateiLaden(const std::string& datei) {
    const std::string daneben = Datenpfad(datei);
    const std::string verzeichnis = Spielerverzeichnis();
    const std::string eigene = verzeichnis.empty() ? std::string() : verzeichnis + datei;
    const Beschreibbar b = DanebenBeschreibbar(daneben);
    switch (AblageZumLaden(b.verzeichnis, b.datei, !eigene.empty() && sys::file_exists(eigene))) {
    case Ablage::Spieler:
        return {eigene, sys::Access::ReadWrite};
    case Ablage::DanebenNurLesen:
        return {daneben, sys::Access::Read};
    case Ablage::Daneben:
        break;
    }
    return {daneben, sys::Access::ReadWrite};
}

std::string SpielerdateiSpeichern(const std::string& datei) {
    const std::string daneben = Datenpfad(datei);
    const std::string verzeichnis = Spielerverzeichnis();
    const Beschreibbar b = DanebenBeschreibbar(daneben);
    if (verzeichnis.empty() || AblageZumSpeichern(b.verzeichnis, b.datei) == Ablage::Daneben)
        return daneben;
    return verzeichnis + datei;
}

sys::Access Lesezugriff() {
    return !Installiert() && VerzeichnisBeschreibbar() ? sys::Access::ReadWrite : sys::Access::Read;
}

} // namespace dnk
