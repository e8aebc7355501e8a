/*
 * Pins down the German texts of the DOS error codes and the translation of host errno values into
 * those codes. The texts are compared both through the exception and through the plain lookup
 * function, so the two cannot drift apart. Both tests are tables: a new code or mapping is covered
 * by adding a row.
 */
#include "platform/sys/dos_error.h"

#include <cerrno>
#include <gtest/gtest.h>

namespace platform::sys::test {
namespace {

TEST(DosError, CarriesItsCodeAndGermanText) {
    struct Case {
        int code;
        const char* text;
    } cases[] = {
        {2, "Datei nicht gefunden"},
        {3, "Pfad nicht gefunden"},
        {4, "Zu viele offene Dateien"},
        {5, "Zugriff verweigert"},
        {6, "Ungültige Dateikennung"},
        {12, "Ungültiger Dateizugriffscode"},
        {15, "Ungültige Laufwerksnummer"},
        {18, "Keine weiteren Dateien"},
        {19, "Diskette ist schreibgeschützt"},
        {21, "Laufwerk nicht bereit"},
        {30, "Lesefehler"},
        {100, "Fehler beim Lesen von Diskette"},
        {101, "Fehler beim Schreiben auf Diskette"},
        {103, "Datei nicht geöffnet"},
        {42, "E/A-Fehler 42"},
    };
    // Code 42 has no text of its own in the table and shows the fallback, which carries the
    // number.
    for (const auto& c : cases) {
        const DosError e(c.code);
        EXPECT_EQ(e.code(), c.code);
        EXPECT_STREQ(e.what(), c.text);
        EXPECT_EQ(dos_error_text(c.code), c.text);
    }
}

TEST(DosError, HostErrorsMapOntoDosCodes) {
    struct Case {
        int err;
        int code;
    } cases[] = {
        {ENOENT, dos::FileNotFound},     {ENOTDIR, dos::PathNotFound},  {EACCES, dos::AccessDenied},
        {EPERM, dos::AccessDenied},      {EROFS, dos::AccessDenied},    {EEXIST, dos::AccessDenied},
        {EMFILE, dos::TooManyOpenFiles}, {ENOSPC, dos::DiskWriteError}, {EIO, dos::ReadFault},
        {EBADF, dos::InvalidHandle},
    };
    // The mapping loses detail: EACCES, EPERM, EROFS and EEXIST all become AccessDenied, so the
    // errno cannot be recovered from the code.
    for (const auto& c : cases) EXPECT_EQ(dos_code_from_errno(c.err), c.code) << c.err;
}

} // namespace
} // namespace platform::sys::test
