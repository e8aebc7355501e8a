#include "game/settings/einstellungsdatei.h"

#include "game/board/geometrie.h"
#include "game/files/datenpfad.h"
#include "game/settings/einstellungssatz.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <algorithm>

namespace dnk {

namespace {

std::optional<EinstellungsBytes> DateiLesen() {
    try {
        // Opened as for writing, so a read-only file or medium is not taken; in an installation
        // for everyone its file is only read.
        const Ladeort ort = SpielerdateiLaden("DENKOMAX.CFG");
        platform::sys::File f = platform::sys::File::open(ort.pfad, ort.zugriff);
        EinstellungsBytes bytes{};
        f.read_exact(bytes.data(), bytes.size());
        f.close();
        return bytes;
    } catch (const platform::sys::DosError&) {
        return std::nullopt;
    }
}

std::optional<Einstellungen> DateiAnnehmen(const Bildschirmmasse& m) {
    const std::optional<EinstellungsBytes> bytes = DateiLesen();
    if (!bytes) return std::nullopt;
    return SatzAnnehmen(SatzDekodieren(*bytes), static_cast<std::int16_t>(m.cxScreen),
                        static_cast<std::int16_t>(m.cyScreen));
}

} // namespace

Einstellungen EinstellungenLaden() {
    const Bildschirmmasse m = BildschirmmasseAbfragen();
    Einstellungen e = DateiAnnehmen(m).value_or(Standardeinstellungen);
    // A step too large for this screen (or the built-in one on a phone's page) is lowered to the
    // largest that fits.
    const int passt = std::max<int>(1, MaxFenster(e.Reihen, e.Spalten, m));
    e.Fenster = static_cast<std::uint8_t>(std::min<int>(e.Fenster, passt));
    return e;
}

} // namespace dnk
