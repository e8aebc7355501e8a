#pragma once
// Every text of the game that a player reads, keyed by name: menus and buttons, the dialogs'
// captions and lines, the notices, and what the game says aloud. The code names the key; the
// words live in the table, German as the game always spoke and English beside it, fitting the
// same controls. The score's figures are formatted by the code.

#include "platform/base/text_table.h"

namespace dnk {

enum class Text {
    // The game's name: the program's title and the main window's caption.
    Spielname,

    // The main window: the score's heading, the two buttons, the menu.
    PunkteUeberschrift,
    KnopfAbgeben,
    KnopfNeuesSpiel,
    MenueSpiel,
    MenueNeuesSpiel,
    MenueSpielAbbrechen,
    MenueHiscores,
    MenueBeenden,
    MenueOptionen,
    MenueEinstellen,
    MenueSpeichern,
    MenueHilfe,
    MenueHilfeOeffnen,
    MenueInfo,

    // The options dialog.
    OptionenTitel,
    OptionenReihen,
    OptionenSpalten,
    OptionenFarben,
    OptionenFenster,
    VorgabeKlassisch,
    VorgabeCool,
    VorgabeMaxidrall,
    OptionenSound,

    // The info box.
    InfoTitel,
    InfoVersion,
    InfoVermerk,
    InfoComments,
    InfoZeile1,
    InfoZeile2,

    // The notice of a failed save: its two messages and its lines.
    FehlerTitel,
    FehlerHighscores,
    FehlerEinstellungen,
    FehlerZeile1,
    FehlerZeile2,
    FehlerZeile3,
    FehlerNichtMehrZeigen,

    // The high-score list and the name entry.
    HighscoreTitel,
    HighscoreUeberschrift,
    HighscoreWeiter,
    EintragTitel,
    EintragPunkte,
    EintragErreicht,
    EintragName,

    // What the game says aloud: the names of the built-in palette's colours, a row's marks, the
    // end of a game and its code.
    FarbeRot,
    FarbeBlau,
    FarbeGruen,
    FarbeGelb,
    FarbeMagenta,
    FarbeTuerkis,
    FarbeDunkelrot,
    FarbeOrange,
    FarbeHellrot,
    FarbeLila,
    FarbeWeiss,
    FarbeOliv,
    AnsageKeineMarke,
    AnsageSchwarz,
    AnsageWeiss,
    AnsageReihe,
    AnsageGewonnenEinPunkt,
    AnsageGewonnen,
    AnsageVerloren,
    AnsageAbgebrochen,
    AnsageCode,

    // The program's answer to --help.
    HilfeBeschreibung,
    HilfePlattform,

    // How the language writes figures: the mark between thousands.
    Tausendertrenner,

    // What the game says aloud of each move and of the cursor's cell, the rows read back, a new
    // game and a commit that cannot be made.
    AnsageFarbeNummer,
    AnsageLeer,
    AnsageOrt,
    AnsageFeld,
    AnsageGesetzt,
    AnsageAufgenommen,
    AnsageWiederEingesetzt,
    AnsageVerschoben,
    AnsageGetauscht,
    AnsageEntfernt,
    AnsageAbgelegt,
    AnsageGenommen,
    AnsageKopiert,
    AnsageNichtVoll,
    AnsageKeinSpiel,
    AnsageNeuesSpiel,
    AnsageAbgeschickt,
    AnsageKeineReihe,

    // The notice of a failed save on the page, where the browser refused to keep the files.
    FehlerBrowserZeile1,
    FehlerBrowserZeile2,
    FehlerBrowserZeile3,

    Count
};

extern const platform::TextTable<Text> Texte;

} // namespace dnk
