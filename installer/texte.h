#pragma once
// Every text of the installer that a player reads, keyed by name: its window, its status
// line, its message boxes and those of the uninstallation, German as the installer has always
// said it and English beside it, short enough for the same control. Names stay names: the
// product, the group "RX-Spiele" and the item "Denko Maxidrall" are filled in, never
// translated.

#include "platform/base/text_table.h"

#include <string>
#include <string_view>

namespace inst {

enum class Text {
    // The window.
    Fenstertitel,
    InstallationVon,
    ZielpfadAngeben,
    Installieren,
    InstallationAbbrechen,
    // The status line, step by step.
    PfadWirdAngelegt,
    DateienWerdenKopiert,
    IconWirdPlaziert,
    Fertig,
    // Message boxes of the installation; {1} is the product's name in quotes, a file's name.
    FehlerTitel,
    PfadUngueltig,
    KopierFehler,
    QuelleFehlt,
    BeendetTitel,
    Erfolg,
    // The uninstallation; {1} the product's name in quotes or a file's name, {2} the folder.
    DeinstallationTitel,
    DeinstallierenFrage,
    SpielerdateienFrage,
    LoeschFehler,
    DeinstallationBeendetTitel,
    Entfernt,
    EntferntSpielerdateienBleiben,
    NichtInstalliert,
    // What --help says the program is, and its option where the host lists installations.
    Hilfe,
    HilfeDeinstallieren,
    Count
};

extern const platform::TextTable<Text> Texte;

// The text in the language chosen, its placeholders filled in order.
std::string_view TextVon(Text t);
std::string TextMit(Text t, std::initializer_list<std::string_view> werte);

// Names, the same in every language: the product's as the installer shows it, in double
// quotes, and the program manager's group and item.
inline constexpr std::string_view Produkt = "\"Denko Maxidrall\"";
inline constexpr std::string_view Gruppe = "RX-Spiele";
inline constexpr std::string_view Programmeintrag = "Denko Maxidrall";

} // namespace inst
