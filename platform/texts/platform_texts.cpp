#include "platform/texts/platform_texts.h"

namespace platform::texts {

// The English fits where the German stands: the colour dialog's value labels are 38 and 68
// pixels wide, the help window's buttons 58.
constexpr TextTable<Text> table{{
    {Text::Ok, "OK", "OK"},
    {Text::Cancel, "Abbrechen", "Cancel"},
    {Text::CancelKind, "Abbruch", "Cancel"},

    {Text::Restore, "&Wiederherstellen", "&Restore"},
    {Text::Move, "&Verschieben", "&Move"},
    {Text::Size, "&Größe ändern", "&Size"},
    {Text::Minimise, "Mi&nimieren", "Mi&nimise"},
    {Text::Maximise, "Ma&ximieren", "Ma&ximise"},
    {Text::Close, "&Schließen", "&Close"},
    {Text::CloseShortcut, "Alt+F4", "Alt+F4"},

    {Text::ColourTitle, "Farbe", "Colour"},
    {Text::BasicColours, "&Grundfarben:", "&Basic colours:"},
    {Text::CustomColours, "&Benutzerdefinierte Farben:", "&Custom colours:"},
    {Text::DefineColours, "Farben &definieren >>", "&Define colours >>"},
    {Text::ColourAndSolid, "Farbe|Basis", "Colour|Solid"},
    {Text::Hue, "Farb&ton:", "&Hue"},
    {Text::Saturation, "&Sättigung:", "&Sat"},
    {Text::Luminance, "&Helligkeit:", "&Lum"},
    {Text::Red, "&Rot:", "&Red"},
    {Text::Green, "Grü&n:", "&Green"},
    {Text::Blue, "Bla&u:", "Bl&ue"},
    {Text::AddColour, "&Farbe hinzufügen", "&Add to custom colours"},

    {Text::HelpTitle, "Hilfe: {1}", "Help: {1}"},
    {Text::HelpContents, "&Inhalt", "&Topics"},
    {Text::HelpSearch, "&Suchen", "&Search"},
    {Text::HelpBack, "&Zurück", "&Back"},
    {Text::HelpClose, "S&chließen", "&Close"},
    {Text::HelpPage, "Seite {1} von {2}", "Page {1} of {2}"},
    {Text::SearchTitle, "Suchen", "Search"},
    {Text::SearchPrompt, "&Stichwort oder ein Teil davon:", "&Keyword, or a part of one:"},
    {Text::SearchAllKeywords, "Alle Stichwörter", "All keywords"},
    {Text::SearchFor, "Suchen: „{1}“", "Search: “{1}”"},
    {Text::SearchFoundNothing, "Kein Stichwort enthält „{1}“.", "No keyword contains “{1}”."},

    {Text::HelpEngineTitle, "Hilfe", "Help"},
    {Text::HelpFileUnreadable, "Die Hilfedatei {1} kann nicht geöffnet werden.",
     "The help file {1} cannot be opened."},
    {Text::HelpFileInvalid, "Die Datei {1} ist keine gültige Hilfedatei.",
     "The file {1} is not a valid help file."},
    {Text::HelpTopicMissing, "Die Hilfedatei {1} enthält kein Thema mit der Nummer {2}.",
     "The help file {1} has no topic with the number {2}."},

    {Text::DosInvalidFunction, "Ungültige Funktionsnummer", "Invalid function number"},
    {Text::DosFileNotFound, "Datei nicht gefunden", "File not found"},
    {Text::DosPathNotFound, "Pfad nicht gefunden", "Path not found"},
    {Text::DosTooManyOpenFiles, "Zu viele offene Dateien", "Too many open files"},
    {Text::DosAccessDenied, "Zugriff verweigert", "Access denied"},
    {Text::DosInvalidHandle, "Ungültige Dateikennung", "Invalid file handle"},
    {Text::DosNotEnoughMemory, "Nicht genügend Speicher", "Not enough memory"},
    {Text::DosInvalidAccessCode, "Ungültiger Dateizugriffscode", "Invalid file access code"},
    {Text::DosInvalidDrive, "Ungültige Laufwerksnummer", "Invalid drive number"},
    {Text::DosNotSameDevice, "Nicht dasselbe Laufwerk", "Not the same drive"},
    {Text::DosNoMoreFiles, "Keine weiteren Dateien", "No more files"},
    {Text::DosWriteProtected, "Diskette ist schreibgeschützt", "Disk is write-protected"},
    {Text::DosDriveNotReady, "Laufwerk nicht bereit", "Drive not ready"},
    {Text::DosReadFault, "Lesefehler", "Read fault"},
    {Text::DosDiskReadError, "Fehler beim Lesen von Diskette", "Error reading the disk"},
    {Text::DosDiskWriteError, "Fehler beim Schreiben auf Diskette", "Error writing to the disk"},
    {Text::DosFileNotOpen, "Datei nicht geöffnet", "File not open"},
    {Text::DosOtherError, "E/A-Fehler {1}", "I/O error {1}"},

    {Text::UnknownError, "Unbekannter Fehler", "Unknown error"},
    {Text::VisibleWindowModal, "Aus einem sichtbaren Fenster kann kein modales gemacht werden",
     "A visible window cannot be made modal"},

    {Text::Usage, "Aufruf: {1} [OPTION]", "Usage: {1} [OPTION]"},
    {Text::Options, "Optionen:", "Options:"},
    {Text::HelpOption, "  --help     diese Hilfe zeigen und beenden",
     "  --help     show this help and exit"},
    {Text::VersionOption, "  --version  die Version zeigen und beenden",
     "  --version  show the version and exit"},
    {Text::Licence, "Lizenz: MIT, siehe die Datei LICENSE.", "Licence: MIT, see the file LICENSE."},
    {Text::UnknownArgument, "{1}: unbekanntes Argument „{2}“", "{1}: unknown argument “{2}”"},
    {Text::MoreWithHelp, "Mehr dazu mit „{1} --help“.", "See “{1} --help” for more."},
    {Text::NoScreen, "{1}: kein Bildschirm gefunden{2}", "{1}: no screen found{2}"},
}};

} // namespace platform::texts
