#pragma once
// The one error type of the DOS services: a DOS error code with its text.

#include <stdexcept>
#include <string>

namespace platform::sys {

// DOS and run-time error codes the services report.
namespace dos {
inline constexpr int InvalidFunction = 1;
inline constexpr int FileNotFound = 2;
inline constexpr int PathNotFound = 3; // also a forbidden character or an unmapped drive
inline constexpr int TooManyOpenFiles = 4;
inline constexpr int AccessDenied = 5;
inline constexpr int InvalidHandle = 6;
inline constexpr int NotEnoughMemory = 8;
inline constexpr int InvalidAccessCode = 12;
inline constexpr int InvalidDrive = 15;
inline constexpr int NotSameDevice = 17;
inline constexpr int NoMoreFiles = 18;
inline constexpr int WriteProtected = 19;
inline constexpr int DriveNotReady = 21;
inline constexpr int ReadFault = 30;
inline constexpr int DiskReadError = 100;  // read past the end of a file
inline constexpr int DiskWriteError = 101; // disk full
inline constexpr int FileNotOpen = 103;
} // namespace dos

// The text of a code, as the run-time library words it (in German "Datei nicht gefunden", ...),
// with the code's number for one without a text of its own.
std::string dos_error_text(int code);

// what() is the code's text.
class DosError : public std::runtime_error {
  public:
    explicit DosError(int code);
    int code() const noexcept { return code_; }

  private:
    int code_;
};

// Maps a host errno onto the nearest DOS code (POSIX hosts). ENOENT gives FileNotFound; the file
// services tell a missing directory on the way (PathNotFound) apart themselves.
int dos_code_from_errno(int err);

} // namespace platform::sys
