#include "game/settings/einstellungen.h"

#include "game/board/geometrie.h"
#include "game/files/datenpfad.h"
#include "game/model/spielstand.h"
#include "game/settings/einstellungssatz.h"
#include "platform/gfx/color.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <algorithm>
#include <optional>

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

// Values the options dialog could never have made would break the board's arrays and layout.
bool Brauchbar(const EinstellungsSatz& s) {
    const bool farben_ok = std::all_of(s.Farbtabelle.begin(), s.Farbtabelle.end(),
                                       [](Farbwert c) { return platform::gfx::is_valid_color(c); });
    return FarbenBereich.enthaelt(s.Farben) && ReihenBereich.enthaelt(s.Reihen) &&
           SpaltenBereich.enthaelt(s.Spalten) && FensterBereich.enthaelt(s.Fenster) && farben_ok;
}

} // namespace

void EinstellungenLaden(Spielstand& e) {
    const std::optional<EinstellungsBytes> bytes = DateiLesen();
    if (bytes) {
        const EinstellungsSatz s = SatzDekodieren(*bytes);
        const Bildschirmmasse m = BildschirmmasseAbfragen();
        if (s.Kennung == EinstellungsKennung && s.BildschirmBreite == m.cxScreen &&
            s.BildschirmHoehe == m.cyScreen && Brauchbar(s)) {
            e.Farben = s.Farben;
            e.Reihen = s.Reihen;
            e.Spalten = s.Spalten;
            // A step too large for this screen is lowered to the largest that fits.
            const int passt = std::max<int>(1, MaxFenster(s.Reihen, s.Spalten, m));
            e.Fenster = static_cast<std::uint8_t>(std::min<int>(s.Fenster, passt));
            for (int i = 1; i <= AnzahlFarben; ++i)
                e.Farbtabelle[i] = s.Farbtabelle[static_cast<std::size_t>(i - 1)];
            e.SoundAn = s.SoundAn != 0;
            return;
        }
    }
    Standardeinstellungen(e);
    // The built-in step, too, is lowered to what fits a small screen (a phone's page).
    const int passt = std::max<int>(1, MaxFenster(e.Reihen, e.Spalten, BildschirmmasseAbfragen()));
    e.Fenster = static_cast<std::uint8_t>(std::min<int>(e.Fenster, passt));
}

} // namespace dnk
