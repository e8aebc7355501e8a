/*
 * Pairs DOS error codes with text identifiers in one table and turns a code into its wording.
 * DosError runs that lookup while it is constructed, so what() keeps the text as it was when the
 * error was thrown.
 */
#include "platform/sys/dos_error.h"

#include "platform/texts/platform_texts.h"

namespace platform::sys {

namespace {

using texts::Text;

// The text of each code that has one of its own.
constexpr struct {
    int code;
    Text text;
} code_texts[] = {
    {dos::InvalidFunction, Text::DosInvalidFunction},
    {dos::FileNotFound, Text::DosFileNotFound},
    {dos::PathNotFound, Text::DosPathNotFound},
    {dos::TooManyOpenFiles, Text::DosTooManyOpenFiles},
    {dos::AccessDenied, Text::DosAccessDenied},
    {dos::InvalidHandle, Text::DosInvalidHandle},
    {dos::NotEnoughMemory, Text::DosNotEnoughMemory},
    {dos::InvalidAccessCode, Text::DosInvalidAccessCode},
    {dos::InvalidDrive, Text::DosInvalidDrive},
    {dos::NotSameDevice, Text::DosNotSameDevice},
    {dos::NoMoreFiles, Text::DosNoMoreFiles},
    {dos::WriteProtected, Text::DosWriteProtected},
    {dos::DriveNotReady, Text::DosDriveNotReady},
    {dos::ReadFault, Text::DosReadFault},
    {dos::DiskReadError, Text::DosDiskReadError},
    {dos::DiskWriteError, Text::DosDiskWriteError},
    {dos::FileNotOpen, Text::DosFileNotOpen},
};

} // namespace

std::string dos_error_text(int code) {
    // A linear scan for the code's row. Code 5 returns the DosAccessDenied text; code 9 has no
    // row, so the loop runs out and the general text is used.
    for (const auto& c : code_texts)
        if (c.code == code) return std::string(texts::get(c.text));
    // The number goes into the text, so an unlisted code can still be told apart.
    return fill(texts::get(Text::DosOtherError), {std::to_string(code)});
}

DosError::DosError(int code) : std::runtime_error(dos_error_text(code)), code_(code) {}

} // namespace platform::sys
