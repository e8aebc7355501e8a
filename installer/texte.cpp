/*
 * Keeps the installer's wording in one constant table and reads it in two ways. TextVon hands out
 * an entry as it stands, for titles, labels and help; TextMit puts values in place of the numbered
 * markers and returns a new string. Both look the key up in the same table, and since that never
 * changes, the language is decided at the lookup and not when the table is built.
 */
#include "installer/texte.h"

namespace inst {

// Each row is a key, the German wording, then the English one, in the order of the enum; a new key
// needs its row here. Both wordings of a row use the same markers, so one list of values serves
// either language. constinit has the table ready before any code runs, and a row that needed work
// at run time would not compile.
constinit const platform::TextTable<Text> Texte{{
    {Text::Fenstertitel, "Installation", "Installation"},
    {Text::InstallationVon, "Installation von:", "Installing:"},
    {Text::ZielpfadAngeben, "Geben Sie den Zielpfad für die Installation an:",
     "Enter the target path for the installation:"},
    {Text::Installieren, "Installieren", "Install"},
    {Text::InstallationAbbrechen, "Installation abbrechen", "Cancel installation"},

    {Text::PfadWirdAngelegt, "Pfad wird angelegt...", "Creating the path..."},
    {Text::DateienWerdenKopiert, "Die Dateien werden kopiert...", "Copying the files..."},
    {Text::IconWirdPlaziert, "Icon wird im Dateimanager plaziert...",
     "Placing the icon in the file manager..."},
    {Text::Fertig, "Fertig.", "Done."},

    {Text::FehlerTitel, "Fehler bei Installation", "Installation error"},
    {Text::PfadUngueltig,
     "Der angegebene Pfad ist ungültig - bitte wählen Sie einen anderen (inkl. "
     "Laufwerksbuchstaben).",
     "The path given is not valid - please choose another one (with its drive letter)."},
    {Text::KopierFehler,
     "Es trat ein Fehler beim Kopieren der Dateien auf. Bitte prüfen Sie nochmals den "
     "angegebenen Pfad und versuchen Sie es erneut.",
     "An error occurred while copying the files. Please check the path given once more and "
     "try again."},
    {Text::QuelleFehlt,
     "Die Datei {1} fehlt neben dem Installationsprogramm. Bitte entpacken Sie zuerst das "
     "ganze Archiv und starten Sie die Installation dann von dort.",
     "The file {1} is missing beside the installer. Please unpack the whole archive first and "
     "start the installation from there."},
    {Text::BeendetTitel, "Installation beendet.", "Installation finished."},
    {Text::Erfolg, "Das Spiel wurde erfolgreich installiert. Ich wünsche viel Spaß mit {1}!",
     "The game was installed successfully. Have fun with {1}!"},

    {Text::DeinstallationTitel, "Deinstallation", "Uninstallation"},
    {Text::DeinstallierenFrage, "Möchten Sie {1} aus {2} entfernen?",
     "Do you want to remove {1} from {2}?"},
    {Text::SpielerdateienFrage,
     "Sollen auch Ihre Einstellungen (DENKOMAX.CFG) und Ihre Highscoreliste (DNKHIGH.DAT) "
     "gelöscht werden?",
     "Delete your settings (DENKOMAX.CFG) and your high-score list (DNKHIGH.DAT) as well?"},
    {Text::LoeschFehler,
     "{1} kann nicht gelöscht werden. Bitte beenden Sie das Spiel und versuchen Sie es erneut.",
     "{1} cannot be deleted. Please quit the game and try again."},
    {Text::DeinstallationBeendetTitel, "Deinstallation beendet.", "Uninstallation finished."},
    {Text::Entfernt, "{1} wurde entfernt.", "{1} has been removed."},
    {Text::EntferntSpielerdateienBleiben,
     "{1} wurde entfernt. Ihre Einstellungen und Ihre Highscoreliste bleiben in {2}.",
     "{1} has been removed. Your settings and your high-score list stay in {2}."},
    {Text::NichtInstalliert, "{1} ist nicht installiert.", "{1} is not installed."},

    {Text::Hilfe,
     "Installation von Denko Maxidrall: kopiert das Spiel von seinem Datenträger in ein\n"
     "Verzeichnis und lässt den Programm-Manager einen Menüeintrag dafür anlegen.",
     "Installation of Denko Maxidrall: copies the game from its medium into a folder and\n"
     "has the program manager make a menu entry for it."},
    {Text::HilfeDeinstallieren, "  --uninstall  die Installation wieder entfernen\n",
     "  --uninstall  remove the installation again\n"},
}};

// Markers are left as they are: Text::Entfernt in English comes out as "{1} has been removed.", so
// texts with markers belong to TextMit.
std::string_view TextVon(Text t) {
    return Texte[t];
}

std::string TextMit(Text t, std::initializer_list<std::string_view> werte) {
    return platform::fill(Texte[t], werte);
}

} // namespace inst
