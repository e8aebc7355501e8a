// DENKOMAX.CFG as the game reads it at start: whatever the file holds, the settings that come
// out lie within the ranges that the board and the window rely on, and a record reads back to
// the bytes it came from.

#include "fuzz_support.h"
#include "game/board/geometrie.h"
#include "game/files/datenpfad.h"
#include "game/model/spielstand.h"
#include "game/settings/einstellungen.h"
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
    Spielstand s;
    EinstellungenLaden(s);

    FUZZ_CHECK(FarbenBereich.enthaelt(s.Farben));
    FUZZ_CHECK(ReihenBereich.enthaelt(s.Reihen));
    FUZZ_CHECK(SpaltenBereich.enthaelt(s.Spalten));
    FUZZ_CHECK(s.Fenster >= 1 &&
               s.Fenster <=
                   std::max<int>(1, MaxFenster(s.Reihen, s.Spalten, BildschirmmasseAbfragen())));
    for (int i = 1; i <= AnzahlFarben; ++i)
        FUZZ_CHECK(platform::gfx::is_valid_color(s.Farbtabelle[i]));

    if (size >= EinstellungsSatzGroesse) {
        EinstellungsBytes b{};
        std::memcpy(b.data(), data, b.size());
        FUZZ_CHECK(SatzKodieren(SatzDekodieren(b)) == b);
    }
    return 0;
}
