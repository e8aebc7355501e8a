#include "game/texte/texte.h"

namespace dnk {

using T = Text;

// The English fits each control at the German's geometry: where room is tight (the menu bar, the
// buttons, the options dialog's labels) it is no wider than the German, or than its control.
const platform::TextTable<Text> Texte{{
    {T::Spielname, "Denko Maxidrall", "Denko Maxidrall"},

    {T::PunkteUeberschrift, "Punkte", "Score"},
    {T::KnopfAbgeben, "&Ich hab's!", "Got &it!"},
    {T::KnopfNeuesSpiel, "&Neues Spiel", "&New"},
    {T::MenueSpiel, "&Spiel", "&Game"},
    {T::MenueNeuesSpiel, "&Neues Spiel", "&New Game"},
    {T::MenueSpielAbbrechen, "&Spiel abbrechen", "&End Game"},
    {T::MenueHiscores, "&Hiscores", "&High Scores"},
    {T::MenueBeenden, "&Beenden", "E&xit"},
    {T::MenueOptionen, "&Optionen", "&Options"},
    {T::MenueEinstellen, "&Einstellen", "&Settings"},
    {T::MenueSpeichern, "&Speichern", "S&ave"},
    {T::MenueHilfe, "&Hilfe", "&Help"},
    {T::MenueHilfeOeffnen, "&Hilfe", "&Help"},
    {T::MenueInfo, "&Info", "&About"},

    {T::OptionenTitel, "Optionen", "Options"},
    {T::OptionenReihen, "Lösungsversuche", "Attempts"},
    {T::OptionenSpalten, "Positionen", "Positions"},
    {T::OptionenFarben, "Farben", "Colours"},
    {T::OptionenFenster, "Fenstergröße", "Window size"},
    {T::VorgabeKlassisch, "Klassisch", "Classic"},
    {T::VorgabeCool, "Cool", "Cool"},
    {T::VorgabeMaxidrall, "Maxidrall", "Maxidrall"},
    {T::OptionenSound, "&Sound", "&Sound"},

    {T::InfoTitel, "Infos", "About"},
    {T::InfoVersion, "Version 1 / 1996", "Version 1 / 1996"},
    {T::InfoVermerk, "Ausgetüftelt in der Denko-Werkstatt", "Worked out in the Denko workshop"},
    {T::InfoComments, "für alle Knobelfreunde.", "for all puzzle lovers."},
    {T::InfoZeile1, "Weitergeben erlaubt,", "Sharing allowed,"},
    {T::InfoZeile2, "Knacken ausdrücklich!", "cracking encouraged!"},

    {T::FehlerTitel, "Fehler", "Error"},
    {T::FehlerHighscores, "Die Highscoreliste kann nicht gespeichert werden.",
     "The high-score list cannot be saved."},
    {T::FehlerEinstellungen, "Die Einstellungen können nicht gespeichert werden.",
     "The settings cannot be saved."},
    {T::FehlerZeile1, "Das kann z.B. daran liegen, daß Sie das Spiel von einer",
     "This can happen, for example, when the game was"},
    {T::FehlerZeile2, "CD-ROM gestartet haben.", "started from a CD-ROM."},
    {T::FehlerZeile3, "Abhilfe schafft eine Installation auf der Festplatte.",
     "Installing it on the hard disk puts this right."},
    {T::FehlerNichtMehrZeigen, "Diese Fehlermeldung nicht mehr anzeigen.",
     "Do not show this message again."},

    {T::HighscoreTitel, "Highscore", "High Scores"},
    {T::HighscoreUeberschrift, "Die Genies", "The Geniuses"},
    {T::HighscoreWeiter, "Weiter", "Continue"},
    {T::EintragTitel, "Glückwunsch!", "Congratulations!"},
    {T::EintragPunkte, "Punkte:", "Score:"},
    {T::EintragErreicht, "Sie haben einen Highscore erreicht.", "You have reached a high score."},
    {T::EintragName, "Geben Sie Ihren Namen ein:", "Please enter your name:"},

    {T::FarbeRot, "rot", "red"},
    {T::FarbeBlau, "blau", "blue"},
    {T::FarbeGruen, "grün", "green"},
    {T::FarbeGelb, "gelb", "yellow"},
    {T::FarbeMagenta, "magenta", "magenta"},
    {T::FarbeTuerkis, "türkis", "turquoise"},
    {T::FarbeDunkelrot, "dunkelrot", "dark red"},
    {T::FarbeOrange, "orange", "orange"},
    {T::FarbeHellrot, "hellrot", "light red"},
    {T::FarbeLila, "lila", "purple"},
    {T::FarbeWeiss, "weiß", "white"},
    {T::FarbeOliv, "oliv", "olive"},
    {T::AnsageKeineMarke, "keine Marke", "no mark"},
    {T::AnsageSchwarz, "{1} schwarz", "{1} black"},
    {T::AnsageWeiss, "{1} weiß", "{1} white"},
    {T::AnsageReihe, "Reihe {1}: {2}.", "Row {1}: {2}."},
    {T::AnsageGewonnenEinPunkt, "Gewonnen mit {1} Punkt.", "Won with {1} point."},
    {T::AnsageGewonnen, "Gewonnen mit {1} Punkten.", "Won with {1} points."},
    {T::AnsageVerloren, "Verloren.", "Lost."},
    {T::AnsageAbgebrochen, "Spiel abgebrochen.", "Game ended."},
    {T::AnsageCode, "Der Code war: {1}.", "The code was: {1}."},

    {T::HilfeBeschreibung, "Denko Maxidrall, ein Farbcode-Knobelspiel für einen Spieler.",
     "Denko Maxidrall, a colour code puzzle for one player."},
    {T::HilfePlattform,
     "Einstellungen der Plattform (Umgebungsvariablen):\n"
     "  DNK_LANG=de|en         Sprache der Texte (sonst die der Locale: Deutsch oder\n"
     "                         Englisch)\n"
     "  DNK_SCREEN=BxH         Größe des Bildschirms in Pixeln, z. B. 800x600\n"
     "  DNK_SCALE=N            ganzzahliger Vergrößerungsfaktor (1 bis 16)\n"
     "  DNK_DRIVE_<L>=<Verz.>  legt das Laufwerk L: auf ein Verzeichnis\n"
     "                         (C: ist das Home-Verzeichnis, Z: ist /)\n"
     "  DNK_AUDIO_LOG=1        zeigt, was SDL und ALSA zum Tongerät melden\n"
     "\n"
     "F11 oder Alt+Eingabe schaltet das Fenster auf Vollbild und zurück.\n",
     "Settings of the platform (environment variables):\n"
     "  DNK_LANG=de|en         language of the texts (else the locale's: German or\n"
     "                         English)\n"
     "  DNK_SCREEN=WxH         size of the screen in pixels, e.g. 800x600\n"
     "  DNK_SCALE=N            whole factor of magnification (1 to 16)\n"
     "  DNK_DRIVE_<L>=<dir>    puts drive L: on a directory\n"
     "                         (C: is the home directory, Z: is /)\n"
     "  DNK_AUDIO_LOG=1        shows what SDL and ALSA report of the sound device\n"
     "\n"
     "F11 or Alt+Enter switches the window to full screen and back.\n"},

    {T::Tausendertrenner, ".", ","},

    {T::AnsageFarbeNummer, "Farbe {1}", "colour {1}"},
    {T::AnsageLeer, "leer", "empty"},
    {T::AnsageOrt, "Reihe {1}, Platz {2}", "Row {1}, place {2}"},
    {T::AnsageFeld, "{1}: {2}.", "{1}: {2}."},
    {T::AnsageGesetzt, "{1}: {2} gesetzt.", "{1}: {2} put in."},
    {T::AnsageAufgenommen, "{1}: {2} aufgenommen.", "{1}: {2} lifted."},
    {T::AnsageWiederEingesetzt, "{1}: {2} wieder eingesetzt.", "{1}: {2} put back."},
    {T::AnsageVerschoben, "Reihe {1}: {2} von Platz {3} auf Platz {4}.",
     "Row {1}: {2} moved from place {3} to place {4}."},
    {T::AnsageGetauscht, "Reihe {1}: {2} von Platz {3} auf Platz {4}, {5} auf Platz {3}.",
     "Row {1}: {2} moved from place {3} to place {4}, {5} to place {3}."},
    {T::AnsageEntfernt, "{1}: {2} entfernt.", "{1}: {2} removed."},
    {T::AnsageAbgelegt, "{1} abgelegt.", "{1} put down."},
    {T::AnsageGenommen, "{1} genommen.", "{1} taken."},
    {T::AnsageKopiert, "Kopie von {1} genommen.", "Copy of {1} taken."},
    {T::AnsageNichtVoll, "Reihe {1} ist noch nicht voll.", "Row {1} is not full yet."},
    {T::AnsageKeinSpiel, "Kein Spiel läuft.", "No game is running."},
    {T::AnsageNeuesSpiel, "Neues Spiel: Reihen {1}, Plätze {2}, Farben {3}.",
     "New game: rows {1}, places {2}, colours {3}."},
    {T::AnsageAbgeschickt, "Reihe {1}: {2}; {3}.", "Row {1}: {2}; {3}."},
    {T::AnsageKeineReihe, "Noch keine Reihe abgeschickt.", "No row committed yet."},

    {T::FehlerBrowserZeile1, "Der Browser hat es abgelehnt, die Daten dieser Seite",
     "The browser refused to keep this page's data. Allow"},
    {T::FehlerBrowserZeile2, "zu behalten. Erlauben Sie es ihr in seinen",
     "it to store data (cookies and site data) in"},
    {T::FehlerBrowserZeile3, "Einstellungen (Cookies und Websitedaten).",
     "the browser's settings, then save again."},
}};

} // namespace dnk
