#include "game/files/datei_speichern.h"

#include "game/files/datenpfad.h"
#include "platform/sys/directory.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/paths.h"
#include "platform/sys/replace_file.h"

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

} // namespace

platform::sys::FileLock DateiSperren(const std::string& datei) {
    return platform::sys::FileLock(Datenpfad(datei));
}

bool DatenSchreiben(const std::string& datei, std::span<const std::uint8_t> satz) {
    const OhneSystemfehlerbox modus;
    try {
        const std::string ziel = SpielerdateiSpeichern(datei);
        // The player's data directory is made by the first save into it.
        if (ziel != Datenpfad(datei)) sys::make_directories(sys::dos_directory_of(ziel));
        sys::replace_file(ziel, std::as_bytes(satz));
    } catch (const sys::DosError&) {
        return false;
    }
    return true;
}

bool DatenSpeichern(const std::string& datei, std::span<const std::uint8_t> satz) {
    const platform::sys::FileLock sperre = DateiSperren(datei);
    return DatenSchreiben(datei, satz);
}

} // namespace dnk
