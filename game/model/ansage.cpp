/*
 * Puts together the spoken sentences from text patterns filled with row numbers, places, colour
 * names and marks. Nothing here changes the game: the functions read a Spielstand and return a
 * string of their own, empty where a move has nothing to say. ZugAnsage needs the value from
 * before the move as well as the one after it, so its caller keeps a copy before making the move.
 * AbgabeAnsage is for after ReiheAbgeben, with the Abgabe that call returned, because the marks
 * and the score it reads are written there.
 */
#include "game/model/ansage.h"

#include "game/model/punkte.h"
#include "game/texte/texte.h"

namespace dnk {

namespace {

std::string Zahl(int n) {
    return std::to_string(n);
}

// The name of a colour index: the built-in palette's name of the colour it shows, or its
// number where the player made it another.
std::string Farbname(const Spielstand& s, Farbindex f) {
    // Same order as Standardfarben, because the loop below uses one index for both; a default
    // colour added or moved there needs the same change here.
    constexpr Text namen[AnzahlFarben] = {
        Text::FarbeRot,     Text::FarbeBlau,    Text::FarbeGruen,     Text::FarbeGelb,
        Text::FarbeMagenta, Text::FarbeTuerkis, Text::FarbeDunkelrot, Text::FarbeOrange,
        Text::FarbeHellrot, Text::FarbeLila,    Text::FarbeWeiss,     Text::FarbeOliv,
    };
    // The colour shown decides, not the index: colour 1 redefined to 0xFF0000 is called blue, and
    // two indices showing the same colour share its name. Standardfarben counts from 0,
    // Farbtabelle from 1.
    for (int i = 0; i < AnzahlFarben; ++i)
        if (Standardfarben[i] == s.Einstellungen.Farbtabelle[f])
            return std::string(Texte[namen[i]]);
    return platform::fill(Texte[Text::AnsageFarbeNummer], {Zahl(f)});
}

// What a cell holds: its peg's colour, or that it is empty.
std::string Inhalt(const Spielstand& s, Farbindex f) {
    // 0 has no entry in Farbtabelle, so it is sorted out before the lookup.
    return f == 0 ? std::string(Texte[Text::AnsageLeer]) : Farbname(s, f);
}

// Play starts at row index Reihen and goes down to 1, so the count is turned round: with 10 rows,
// index 10 is said as 1 and index 1 as 10.
int Reihennummer(const Spielstand& s, int r) {
    return s.Einstellungen.Reihen - r + 1;
}

std::string Ort(const Spielstand& s, int r, int p) {
    return platform::fill(Texte[Text::AnsageOrt], {Zahl(Reihennummer(s, r)), Zahl(p)});
}

std::string Marken(const Spielstand& s, int r) {
    // Counts by value, so it does not depend on the 2s standing before the 1s.
    int schwarz = 0, weiss = 0;
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k) {
        schwarz += s.Wertung[r][k] == 2;
        weiss += s.Wertung[r][k] == 1;
    }
    if (schwarz == 0 && weiss == 0) return std::string(Texte[Text::AnsageKeineMarke]);
    std::string text;
    if (schwarz > 0) text = platform::fill(Texte[Text::AnsageSchwarz], {Zahl(schwarz)});
    if (schwarz > 0 && weiss > 0) text += ", ";
    if (weiss > 0) text += platform::fill(Texte[Text::AnsageWeiss], {Zahl(weiss)});
    return text;
}

// The pegs of row r in order, an empty place as empty.
std::string Stifte(const Spielstand& s, int r) {
    std::string text;
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p)
        text += (p > 1 ? ", " : "") + Inhalt(s, s.Tipps[r][p]);
    return text;
}

// The code as a plain list of colours, in order.
std::string Code(const Spielstand& s) {
    std::string pegs;
    // No check for an empty place is needed: CodeZiehen draws 1..Farben for each position.
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p)
        pegs += (p > 1 ? ", " : "") + Farbname(s, s.Geheimcode[p]);
    return platform::fill(Texte[Text::AnsageCode], {pegs});
}

// The values are views, often of temporary strings made in the caller's braces. Those live until
// the calling expression ends, so they outlast the filling, but nothing may keep the views longer.
std::string Satz(Text muster, std::initializer_list<std::string_view> werte) {
    return platform::fill(Texte[muster], werte);
}

// The lifted peg put back, moved within its row, or moved in exchange for the peg it met.
std::string Getauscht(const Spielstand& vorher, const Spielstand& s, const Zug& z) {
    const Zelle von = z.Zellen[0], nach = z.Zellen[1];
    const std::string farbe = Farbname(s, s.Tipps[nach.Reihe][nach.Spalte]);
    // Tested first, because the lifted peg's own cell was already empty before the move and would
    // otherwise pass for a move into an empty place.
    if (von == nach)
        return Satz(Text::AnsageWiederEingesetzt, {Ort(s, nach.Reihe, nach.Spalte), farbe});
    // Read from the earlier value: in `s` this cell already holds the lifted peg, and the one it
    // met lies at von.Spalte.
    const Farbindex getroffen = vorher.Tipps[nach.Reihe][nach.Spalte];
    const std::string reihe = Zahl(Reihennummer(s, nach.Reihe));
    if (getroffen == 0)
        return Satz(Text::AnsageVerschoben, {reihe, farbe, Zahl(von.Spalte), Zahl(nach.Spalte)});
    return Satz(Text::AnsageGetauscht,
                {reihe, farbe, Zahl(von.Spalte), Zahl(nach.Spalte), Farbname(s, getroffen)});
}

// The colour is read from where it can still be found: a peg now carried from s.Getragen, one put
// in from s.Tipps, one taken away or given up from `vorher`, since its cell is 0 or the carrying
// has ended in `s`.
std::string Bewegt(const Spielstand& vorher, const Spielstand& s, const Zug& z) {
    const Zelle ort = z.Zellen[0];
    switch (z.Art) {
    case Zugart::Aufgenommen:
        return Satz(Text::AnsageAufgenommen,
                    {Ort(s, ort.Reihe, ort.Spalte), Farbname(s, s.Getragen.AktFarbe)});
    case Zugart::Gesetzt:
        return Satz(Text::AnsageGesetzt,
                    {Ort(s, ort.Reihe, ort.Spalte), Farbname(s, s.Tipps[ort.Reihe][ort.Spalte])});
    case Zugart::Getauscht:
        return Getauscht(vorher, s, z);
    case Zugart::Geleert:
        return Satz(Text::AnsageEntfernt, {Ort(s, ort.Reihe, ort.Spalte),
                                           Farbname(s, vorher.Tipps[ort.Reihe][ort.Spalte])});
    case Zugart::Abgelegt:
        // A lifted peg given up has been said removed already.
        if (vorher.Getragen.VomBrett) return {};
        return Satz(Text::AnsageAbgelegt, {Farbname(s, vorher.Getragen.AktFarbe)});
    case Zugart::Kopiert:
        return Satz(Text::AnsageKopiert, {Farbname(s, s.Getragen.AktFarbe)});
    case Zugart::FarbeGenommen:
        return Satz(Text::AnsageGenommen, {Farbname(s, s.Getragen.AktFarbe)});
    case Zugart::FarbeBestimmen:
    case Zugart::Nichts:
        break;
    }
    return {};
}

// The space is added only between two texts, so a lone sentence gets none before or after it.
std::string Verbunden(std::string a, const std::string& b) {
    if (a.empty() || b.empty()) return a + b;
    return a + " " + b;
}

} // namespace

std::string AbgabeAnsage(const Spielstand& s, const Abgabe& a) {
    if (a.Ergebnis == Ausgang::KeinSpiel) return std::string(Texte[Text::AnsageKeinSpiel]);
    if (a.Ergebnis == Ausgang::NichtVoll)
        return Satz(Text::AnsageNichtVoll, {Zahl(Reihennummer(s, s.AktReihe))});
    // The row comes from the Abgabe, since a commit that did not win has already moved AktReihe on
    // to the next row.
    std::string text =
        Satz(Text::AnsageReihe, {Zahl(Reihennummer(s, a.Reihe)), Marken(s, a.Reihe)});
    if (a.Ergebnis == Ausgang::Gewonnen) {
        // A score of 1 does occur: one colour with 30 rows gives a basis of 1, and the deduction
        // rounds to 0.
        const Text gewonnen = s.Punkte == 1 ? Text::AnsageGewonnenEinPunkt : Text::AnsageGewonnen;
        text += " " + Satz(gewonnen, {PunkteText(s.Punkte)});
    } else if (a.Ergebnis == Ausgang::Verloren) {
        text += " " + std::string(Texte[Text::AnsageVerloren]) + " " + Code(s);
    }
    return text;
}

std::string AbbruchAnsage(const Spielstand& s) {
    return std::string(Texte[Text::AnsageAbgebrochen]) + " " + Code(s);
}

std::string NeuesSpielAnsage(const Spielstand& s) {
    const Einstellungen& e = s.Einstellungen;
    return Satz(Text::AnsageNeuesSpiel, {Zahl(e.Reihen), Zahl(e.Spalten), Zahl(e.Farben)});
}

std::string ZugAnsage(const Spielstand& vorher, const Spielstand& s, const Zug& z) {
    if (z.Art == Zugart::Nichts) return {};
    // Any move but the one that puts it back into its row gives up a lifted peg: it is removed.
    const GetragenerStift& g = vorher.Getragen;
    std::string entfernt;
    if (g.FarbeAmZeiger && g.VomBrett && z.Art != Zugart::Getauscht)
        entfernt = Satz(Text::AnsageEntfernt,
                        {Ort(s, vorher.AktReihe, g.VonSpalte), Farbname(s, g.AktFarbe)});
    return Verbunden(entfernt, Bewegt(vorher, s, z));
}

std::string FeldAnsage(const Spielstand& s, Zelle z) {
    return Satz(Text::AnsageFeld,
                {Ort(s, z.Reihe, z.Spalte), Inhalt(s, s.Tipps[z.Reihe][z.Spalte])});
}

std::string ReiheVorlesen(const Spielstand& s) {
    // Comes before the row is read, because a lost game leaves AktReihe at 0, which is no row of
    // Tipps.
    if (!s.SpielLaeuft) return std::string(Texte[Text::AnsageKeinSpiel]);
    return Satz(Text::AnsageReihe, {Zahl(Reihennummer(s, s.AktReihe)), Stifte(s, s.AktReihe)});
}

std::string LetzteReiheVorlesen(const Spielstand& s) {
    // The rows below the current one are committed, and a won row itself.
    const int A = s.AktReihe;
    // After a loss AktReihe is 0: this test keeps Wertung[0] from being read, and r becomes 1, the
    // last row committed.
    bool gewonnen = A >= 1;
    for (int k = 1; k <= s.Einstellungen.Spalten && gewonnen; ++k) gewonnen = s.Wertung[A][k] == 2;
    // With 10 rows and AktReihe 8, row 9 is read back and said as row 2; had row 8 been won, it
    // would be read itself, as row 3.
    const int r = gewonnen ? A : A + 1;
    // Before the first commit AktReihe equals Reihen, so r lies one past the board.
    if (r > s.Einstellungen.Reihen) return std::string(Texte[Text::AnsageKeineReihe]);
    return Satz(Text::AnsageAbgeschickt, {Zahl(Reihennummer(s, r)), Stifte(s, r), Marken(s, r)});
}

} // namespace dnk
