#pragma once
// The one error type of the DOS services: a DOS error code with its German text.

#include <stdexcept>
#include <string>

namespace platform::sys {

// DOS and run-time error codes the services report.
namespace dos {
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3;
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidHandle = 6;
inline constexpr int InvalidAccessCode = 12;
inline constexpr int InvalidDrive = 15;
inline constexpr int NoMoreFiles = 18;
inline constexpr int WriteProtected = 19;
inline constexpr int DriveNotReady = 21;
inline constexpr int ReadFault = 30;
inline constexpr int DiskReadError = 100;  // read past the end of a file
inline constexpr int DiskWriteError = 101; // disk full
inline constexpr int FileNotOpen = 103;
} // namespace dos

// German text of a code, as the run-time library words it ("Datei nicht gefunden", ...).
std::string dos_error_text(int code);

class DosError : public std::runtime_error {
public:
    explicit DosError(int code);
    int code() const noexcept { return code_; }

private:
    int code_;
};

// Maps a host errno onto the nearest DOS code.
int dos_code_from_errno(int err);

} // namespace platform::sys
