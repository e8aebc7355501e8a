// DENKOMAX.CFG as the game reads it at start: whatever the file holds, the settings that come
// out lie within the ranges that the board and the window rely on, and a record reads back to
// the bytes it came from (its sound switch as 0 or 1).

#include "fuzz_support.h"
#include "game/board/geometrie.h"
#include "game/files/datenpfad.h"
#include "game/model/einstellungen.h"
#include "game/settings/einstellungsdatei.h"
#include "game/settings/einstellungssatz.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/gfx/color.h"

#include <algorithm>
#include <cstring>

using namespace dnk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::backend::HeadlessSession session({1024, 768});
    fuzz::drive().put("DENKOMAX.CFG", {data, size});
    DatenverzeichnisSetzen("F:\\");
    const Einstellungen e = EinstellungenLaden();

    FUZZ_CHECK(FarbenBereich.enthaelt(e.Farben));
    FUZZ_CHECK(ReihenBereich.enthaelt(e.Reihen));
    FUZZ_CHECK(SpaltenBereich.enthaelt(e.Spalten));
    FUZZ_CHECK(e.Fenster >= 1 &&
               e.Fenster <=
                   std::max<int>(1, MaxFenster(e.Reihen, e.Spalten, BildschirmmasseAbfragen())));
    for (int i = 1; i <= AnzahlFarben; ++i)
        FUZZ_CHECK(platform::gfx::is_valid_color(e.Farbtabelle[i]));

    if (size >= EinstellungsSatzGroesse) {
        EinstellungsBytes b{};
        std::memcpy(b.data(), data, b.size());
        // The sound switch is a boolean: any byte but 0 reads as on and is written as 1.
        const EinstellungsBytes wieder = SatzKodieren(SatzDekodieren(b));
        b[58] = b[58] != 0 ? 1 : 0;
        FUZZ_CHECK(wieder == b);
    }
    return 0;
}
