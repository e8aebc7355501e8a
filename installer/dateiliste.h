#pragma once
// What the installer copies: five files from its own directory into the target directory, in
// this order. Sources ending in "_" are stored compressed; the expansion tells them apart.

#include <array>
#include <string>

namespace inst {

inline constexpr std::array<const char*, 5> Quelldateien = {"dnk.ex_", "dnk.hl_", "sounds.da_",
                                                            "sounds.idx", "denkomax.cfg"};
inline constexpr std::array<const char*, 5> Zieldateien = {"dnk.exe", "dnk.hlp", "sounds.dat",
                                                           "sounds.idx", "denkomax.cfg"};

// The directory of the installer's executable with its trailing backslash, in DOS form; tests
// may name another with QuellverzeichnisSetzen (an empty text goes back to the executable's).
std::string Quellverzeichnis();
void QuellverzeichnisSetzen(std::string dos_verzeichnis);

// Expands a compressed file or copies a plain one, both DOS paths, into a new file beside the
// target, which replaces the target only when complete: a failed copy leaves the file that was
// there as it was. False when it failed.
bool DateiKopieren(const std::string& quelle, const std::string& ziel);

} // namespace inst
