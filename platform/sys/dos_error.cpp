/*
 * Turns a DOS error code into its German text and builds the exception that carries both. The
 * constructor takes its wording from dos_error_text, so what() and a direct call give the same
 * text for a code.
 */
#include "platform/sys/dos_error.h"

namespace platform::sys {

std::string dos_error_text(int code) {
    switch (code) {
    case dos::InvalidFunction:
        return "Ungültige Funktionsnummer";
    case dos::FileNotFound:
        return "Datei nicht gefunden";
    case dos::PathNotFound:
        return "Pfad nicht gefunden";
    case dos::TooManyOpenFiles:
        return "Zu viele offene Dateien";
    case dos::AccessDenied:
        return "Zugriff verweigert";
    case dos::InvalidHandle:
        return "Ungültige Dateikennung";
    case dos::NotEnoughMemory:
        return "Nicht genügend Speicher";
    case dos::InvalidAccessCode:
        return "Ungültiger Dateizugriffscode";
    case dos::InvalidDrive:
        return "Ungültige Laufwerksnummer";
    case dos::NotSameDevice:
        return "Nicht dasselbe Laufwerk";
    case dos::NoMoreFiles:
        return "Keine weiteren Dateien";
    case dos::WriteProtected:
        return "Diskette ist schreibgeschützt";
    case dos::DriveNotReady:
        return "Laufwerk nicht bereit";
    case dos::ReadFault:
        return "Lesefehler";
    case dos::DiskReadError:
        return "Fehler beim Lesen von Diskette";
    case dos::DiskWriteError:
        return "Fehler beim Schreiben auf Diskette";
    case dos::FileNotOpen:
        return "Datei nicht geöffnet";
    // An unlisted code keeps its number in the text: 55 gives "E/A-Fehler 55". A new constant
    // without a case here therefore still works, only with this general wording.
    default:
        return "E/A-Fehler " + std::to_string(code);
    }
}

// runtime_error stores its own copy of the text, so the temporary string may go; the number is
// kept beside it for callers that decide by code.
DosError::DosError(int code) : std::runtime_error(dos_error_text(code)), code_(code) {}

} // namespace platform::sys
