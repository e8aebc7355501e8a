// DNKHIGH.DAT as the game reads it at start: whatever the file holds, every name fits its field
// and is text the program can show, and a list that was taken is written back as it was read,
// name bytes beyond a name's length aside.

#include "fuzz_support.h"
#include "game/files/datenpfad.h"
#include "game/highscores/highscoreliste.h"
#include "platform/sys/codepage.h"

#include <algorithm>
#include <cstring>

using namespace dnk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::drive().put("DNKHIGH.DAT", {data, size});
    DatenverzeichnisSetzen("F:\\");
    HighscoreTabelle Highscoreliste;
    HighscoresLaden(Highscoreliste);

    for (int k = 1; k <= AnzahlHighscores; ++k) {
        const std::string& name = Highscoreliste[k].Name;
        const std::string ansi = platform::sys::utf8_to_ansi(name);
        FUZZ_CHECK(ansi.size() <= MaxNamenLaenge);
        FUZZ_CHECK(platform::sys::ansi_to_utf8(ansi) == name);
    }

    const HighscoreBytes again = ListeKodieren(Highscoreliste);
    if (size >= HighscoreSatzGroesse &&
        std::equal(HighscoreKennung.begin(), HighscoreKennung.end(), data)) {
        for (int k = 0; k < AnzahlHighscores; ++k) {
            const std::uint8_t* in = data + 6 + 55 * k;
            const std::uint8_t* out = again.data() + 6 + 55 * k;
            const std::size_t laenge = std::min<std::size_t>(in[4], MaxNamenLaenge);
            FUZZ_CHECK(std::memcmp(in, out, 4) == 0);
            FUZZ_CHECK(out[4] == laenge);
            FUZZ_CHECK(std::memcmp(in + 5, out + 5, laenge) == 0);
        }
    }
    return 0;
}
