#pragma once
// The installation in the host's list of installed programs (Windows' Apps list), and its
// removal from there. The medium is long gone when the player removes the game, so the
// installer leaves a copy of itself beside the game, which the list starts with --uninstall.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace inst {

// The entry's key in the list, the uninstaller's name beside the game, and its option.
inline constexpr std::string_view Schluessel = "DenkoMaxidrall";
inline constexpr const char* Deinstallationsprogramm = "DEINST.EXE";
inline constexpr std::string_view DeinstallierenOption = "--uninstall";

// After an installation into `ziel` (a DOS path with its trailing backslash), where the host
// keeps a list: the uninstaller beside the game and the list's entry. A failure leaves the
// game installed and playable, only not listed.
void DeinstallationEintragen(const std::string& ziel);

// Removes the installation the host's list names, from the list and the host's menu; says so
// when there is none. Shows message boxes, so the application must be running. Returns the
// program's exit code.
int Deinstallieren();

// Removes the installation in `ordner` (DOS, with its trailing backslash), after asking: the
// game's files, the player's settings and high scores only if the player agrees, the program
// item below `programme` (the menu's folder of programs, or empty) and its group when that is
// empty, then the list's entry by `austragen` (which throws platform::sys::DosError when it
// cannot), the uninstaller and the folder when it is empty. Returns the exit code.
int DeinstallationAusfuehren(const std::string& ordner, const std::filesystem::path& programme,
                             const std::function<void()>& austragen);

} // namespace inst
