#include "game/model/ansage.h"

#include "game/model/punkte.h"
#include "game/texte/texte.h"

namespace dnk {

namespace {

// The name of a built-in palette colour; a colour the player redefined has none.
std::string_view Farbname(Farbwert wert) {
    constexpr Text namen[AnzahlFarben] = {
        Text::FarbeRot,     Text::FarbeBlau,    Text::FarbeGruen,     Text::FarbeGelb,
        Text::FarbeMagenta, Text::FarbeTuerkis, Text::FarbeDunkelrot, Text::FarbeOrange,
        Text::FarbeHellrot, Text::FarbeLila,    Text::FarbeWeiss,     Text::FarbeOliv,
    };
    for (int i = 0; i < AnzahlFarben; ++i)
        if (Standardfarben[i] == wert) return Texte[namen[i]];
    return {};
}

std::string Marken(const Spielstand& s, int r) {
    int schwarz = 0, weiss = 0;
    for (int k = 1; k <= s.Einstellungen.Spalten; ++k) {
        schwarz += s.Wertung[r][k] == 2;
        weiss += s.Wertung[r][k] == 1;
    }
    if (schwarz == 0 && weiss == 0) return std::string(Texte[Text::AnsageKeineMarke]);
    std::string text;
    if (schwarz > 0) text = platform::fill(Texte[Text::AnsageSchwarz], {std::to_string(schwarz)});
    if (schwarz > 0 && weiss > 0) text += ", ";
    if (weiss > 0) text += platform::fill(Texte[Text::AnsageWeiss], {std::to_string(weiss)});
    return text;
}

// Each peg by the number that types it, and by its colour's name where it has one.
std::string Code(const Spielstand& s) {
    std::string pegs;
    for (int p = 1; p <= s.Einstellungen.Spalten; ++p) {
        const Farbindex f = s.Geheimcode[p];
        if (p > 1) pegs += ", ";
        pegs += std::to_string(f);
        const std::string_view name = Farbname(s.Einstellungen.Farbtabelle[f]);
        if (!name.empty()) pegs += " " + std::string(name);
    }
    return platform::fill(Texte[Text::AnsageCode], {pegs});
}

} // namespace

std::string AbgabeAnsage(const Spielstand& s, const Abgabe& a) {
    std::string text =
        platform::fill(Texte[Text::AnsageReihe],
                       {std::to_string(s.Einstellungen.Reihen - a.Reihe + 1), Marken(s, a.Reihe)});
    if (a.Ergebnis == Ausgang::Gewonnen) {
        const Text gewonnen = s.Punkte == 1 ? Text::AnsageGewonnenEinPunkt : Text::AnsageGewonnen;
        text += " " + platform::fill(Texte[gewonnen], {PunkteText(s.Punkte)});
    } else if (a.Ergebnis == Ausgang::Verloren) {
        text += " " + std::string(Texte[Text::AnsageVerloren]) + " " + Code(s);
    }
    return text;
}

std::string AbbruchAnsage(const Spielstand& s) {
    return std::string(Texte[Text::AnsageAbgebrochen]) + " " + Code(s);
}

} // namespace dnk
