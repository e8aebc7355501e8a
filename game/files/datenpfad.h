#pragma once
// Where the game's data files lie: beside the running executable, and, where the player may
// not write there (an installation for everyone), the player's own files in the player's data
// directory.

#include "platform/sys/file.h"
#include "platform/sys/program_names.h"

#include <string>

namespace dnk {

// The game's names, which its entry hands to the platform; its player's directory bears them.
inline constexpr platform::sys::ProgramNames Spielnamen{"Denko Maxidrall", "denko-maxidrall"};

// The directory of the executable with its trailing backslash, in DOS form; tests may name
// another with DatenverzeichnisSetzen (an empty text goes back to the executable's), which
// returns the one named before.
std::string Datenverzeichnis();
std::string DatenverzeichnisSetzen(std::string dos_verzeichnis);

// The full DOS path of the executable, cut after its last backslash, followed by `datei`.
std::string Datenpfad(const std::string& datei);

// The player's data directory in DOS form: $XDG_DATA_HOME/denko-maxidrall\ (normally
// ~/.local/share/denko-maxidrall), on Windows %APPDATA%\Denko Maxidrall\; empty when no drive
// holds it.
std::string Spielerverzeichnis();

// An installation by the system's tools (cmake --install under any prefix, the Debian package)
// bears this file beside the program: its directory belongs to every player of the machine
// and to the next installation, which puts the defaults back.
inline constexpr const char* Installationsmarke = "installiert";

// The player's own files, DENKOMAX.CFG and DNKHIGH.DAT, lie beside the executable where the
// player may write there: into the program's directory, or into the file itself (which a save
// then rewrites in place), unless the directory bears the mark of an installation. Otherwise
// they lie in the player's data directory, which is read once the player has the file there;
// until then the file beside the program is read, and only read.
enum class Ablage { Daneben, DanebenNurLesen, Spieler };
// The rule, from what the player may write (`verzeichnis` the program's directory, `datei`
// the file beside it) and whether the player has a file of their own (`eigene`).
Ablage AblageZumLaden(bool verzeichnis, bool datei, bool eigene);
Ablage AblageZumSpeichern(bool verzeichnis, bool datei);

struct Ladeort {
    std::string pfad;
    platform::sys::Access zugriff; // ReadWrite (opened as for writing), or Read
};
Ladeort SpielerdateiLaden(const std::string& datei);
std::string SpielerdateiSpeichern(const std::string& datei);

// How the files that the game only reads (the sound bank) are opened: as for writing, as they
// always were, or for reading where the player may not write the program's directory or it is
// an installation's.
platform::sys::Access Lesezugriff();

} // namespace dnk
