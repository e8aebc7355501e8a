/*
 * Converts the high-score list to and from its fixed-size file record, loads it and decides where
 * a new score belongs. Loading fills a buffer, checks the identifier and only then decodes, so a
 * failed read never leaves a half-filled list. Names are UTF-8 in memory but Windows-1252 in the
 * record, and their length limit counts the converted bytes.
 */
#include "game/highscores/highscoreliste.h"

#include "game/files/datenpfad.h"
#include "game/files/kleinendian.h"
#include "platform/sys/codepage.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"

#include <algorithm>
#include <cassert>

namespace dnk {

namespace {

constexpr std::size_t EintragGroesse = 55;

// Entries count from 1 and follow the 6 identifier bytes: entry 1 starts at 6, entry 12 at 6 + 55
// * 11 = 611 and ends exactly at 666.
std::size_t EintragsStelle(int k) {
    return HighscoreKennung.size() + EintragGroesse * static_cast<std::size_t>(k - 1);
}

} // namespace

// The cut is made in Windows-1252, where a character is one byte; cutting the UTF-8 text could
// split a letter such as ü, which takes two bytes there.
std::string NameGekuerzt(const std::string& utf8) {
    const std::string ansi = platform::sys::utf8_to_ansi(utf8);
    if (ansi.size() <= MaxNamenLaenge) return utf8;
    return platform::sys::ansi_to_utf8(std::string_view(ansi).substr(0, MaxNamenLaenge));
}

HighscoreBytes ListeKodieren(const HighscoreTabelle& liste) {
    HighscoreBytes b{};
    std::copy(HighscoreKennung.begin(), HighscoreKennung.end(), b.begin());
    for (int k = 1; k <= AnzahlHighscores; ++k) {
        std::uint8_t* p = &b[EintragsStelle(k)];
        Schreibe32(p, liste[k].Score);
        std::string ansi = platform::sys::utf8_to_ansi(liste[k].Name);
        // A longer name would overwrite the next entry's score or, in entry 12, run past the end
        // of the record.
        if (ansi.size() > MaxNamenLaenge) ansi.resize(MaxNamenLaenge);
        p[4] = static_cast<std::uint8_t>(ansi.size());
        std::copy(ansi.begin(), ansi.end(), p + 5);
    }
    return b;
}

HighscoreTabelle ListeDekodieren(const HighscoreBytes& b) {
    HighscoreTabelle liste;
    for (int k = 1; k <= AnzahlHighscores; ++k) {
        const std::uint8_t* p = &b[EintragsStelle(k)];
        liste[k].Score = Lies32(p);
        const std::size_t laenge = std::min<std::size_t>(p[4], MaxNamenLaenge);
        liste[k].Name = platform::sys::ansi_to_utf8(
            std::string_view(reinterpret_cast<const char*>(p + 5), laenge));
    }
    return liste;
}

// Climbs from the bottom while the entry above is lower. In Standardliste, a score of 5 passes the
// 2, 3 and 4 of entries 11, 10 and 9 and stops below the equal 5 of entry 8, giving rank 9.
int HighscoreRang(const HighscoreTabelle& Highscoreliste, std::int32_t p) {
    if (p > Highscoreliste[1].Score) return 1;
    int r = AnzahlHighscores;
    while (r > 1 && Highscoreliste[r - 1].Score < p) --r;
    return r;
}

void HighscoreEinreihen(HighscoreTabelle& Highscoreliste, int r, std::int32_t p,
                        const std::string& name) {
    assert(r >= 1 && r <= AnzahlHighscores);
    // Copies from the bottom up, so that each entry is moved before it is overwritten; for r = 12
    // nothing moves.
    for (int k = AnzahlHighscores; k > r; --k) Highscoreliste[k] = Highscoreliste[k - 1];
    Highscoreliste[r] = {p, NameGekuerzt(name)};
}

bool HighscoredateiLesen(HighscoreTabelle& liste) {
    HighscoreBytes b{};
    try {
        // Opened as for writing, so a read-only file or medium is not taken; in an installation
        // for everyone its file is only read.
        const Ladeort ort = SpielerdateiLaden("DNKHIGH.DAT");
        // Until the first win there is no list: the defaults, without the cost of an exception.
        if (!platform::sys::file_exists(ort.pfad)) return false;
        platform::sys::File f = platform::sys::File::open(ort.pfad, ort.zugriff);
        f.read_exact(b.data(), b.size());
        f.close();
    } catch (const platform::sys::DosError&) {
        return false;
    }
    if (!std::equal(HighscoreKennung.begin(), HighscoreKennung.end(), b.begin())) return false;
    liste = ListeDekodieren(b);
    return true;
}

void HighscoresLaden(HighscoreTabelle& Highscoreliste) {
    if (!HighscoredateiLesen(Highscoreliste)) Highscoreliste = Standardliste;
}

} // namespace dnk
