#include "game/dateien/datei_speichern.h"

#include "game/dialoge/Dnkfehlr.h"
#include "game/model/datenpfad.h"
#include "platform/sys/directory.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"

namespace dnk {

namespace sys = platform::sys;

namespace {

// Critical errors fail at once and no box asks about a file that cannot be opened, for as
// long as the save lasts.
class OhneSystemfehlerbox {
  public:
    OhneSystemfehlerbox()
        : vorher_(sys::set_error_mode(sys::SEM_FAILCRITICALERRORS | sys::SEM_NOOPENFILEERRORBOX)) {}
    ~OhneSystemfehlerbox() { sys::set_error_mode(vorher_); }
    OhneSystemfehlerbox(const OhneSystemfehlerbox&) = delete;
    OhneSystemfehlerbox& operator=(const OhneSystemfehlerbox&) = delete;

  private:
    unsigned vorher_;
};

// "DNKHIGH.DAT" -> "DNKHIGH.$$$": the new file's name beside the old one.
std::string NeuerName(const std::string& datei) {
    const std::size_t punkt = datei.rfind('.');
    return datei.substr(0, punkt) + ".$$$";
}

void Schreiben(const std::string& neu, const std::string& ziel,
               std::span<const std::uint8_t> satz) {
    try {
        sys::File f = sys::File::create(neu);
        f.write(satz.data(), satz.size());
        f.close();
        sys::rename_file(neu, ziel);
    } catch (const sys::DosError&) {
        if (sys::file_exists(neu)) {
            try {
                sys::delete_file(neu);
            } catch (const sys::DosError&) {
                // What cannot be removed stays beside the old file; the old file is intact.
            }
        }
        throw;
    }
}

} // namespace

bool DatenSpeichern(const std::string& datei, std::span<const std::uint8_t> satz,
                    std::uint8_t art) {
    bool gelungen = true;
    {
        const OhneSystemfehlerbox modus;
        try {
            const std::string ziel = SpielerdateiSpeichern(datei);
            const std::string verzeichnis = sys::dos_directory_of(ziel);
            // The player's data directory is made by the first save into it.
            if (ziel != Datenpfad(datei)) sys::make_directories(verzeichnis);
            Schreiben(verzeichnis + NeuerName(datei), ziel, satz);
        } catch (const sys::DosError&) {
            gelungen = false;
        }
    }
    if (!gelungen) SpeicherfehlerMelden(art);
    return gelungen;
}

} // namespace dnk
