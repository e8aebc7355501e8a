/*
 * Enters a finished installation in the host's list of programs and later undoes it. Entering
 * copies the running installer beside the game and registers a command that starts that copy with
 * the uninstall option. Removal reads the folder back from the list, asks the player, and then
 * deletes in a fixed order: game files, menu item, list entry, uninstaller, folder. A failure in
 * the files or the list entry stops it there, so what is still needed for another attempt remains.
 */
#include "installer/deinstallation.h"

#include "installer/dateiliste.h"
#include "installer/texte.h"
#include "platform/sys/app_list.h"
#include "platform/sys/command_line.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/ui/message_box.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

namespace inst {

namespace fs = std::filesystem;
namespace sys = platform::sys;
namespace ui = platform::ui;

namespace {

// What the player made: kept unless the player agrees to lose it.
constexpr std::array<const char*, 2> Spielerdateien = {"denkomax.cfg", "dnkhigh.dat"};

std::string Host(const std::string& dos_pfad) {
    return sys::host_text(sys::to_host(dos_pfad));
}

// File names are appended directly to the folder, so it must end in a backslash: C:\DNK becomes
// C:\DNK\, which stays as it is.
std::string MitSchraegstrich(std::string pfad) {
    if (pfad.empty() || pfad.back() != '\\') pfad += '\\';
    return pfad;
}

bool IstSpielerdatei(const char* datei) {
    return std::any_of(Spielerdateien.begin(), Spielerdateien.end(),
                       [&](const char* s) { return std::string_view(s) == datei; });
}

bool GleicherPfad(std::string a, std::string b) {
    const auto klein = [](std::string& s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    };
    klein(a), klein(b);
    return a == b;
}

std::uint64_t Groesse(const std::string& ordner) {
    std::uint64_t summe = 0;
    std::error_code fehler;
    for (const char* datei : Zieldateien) {
        const auto n = fs::file_size(sys::to_host(ordner + datei), fehler);
        // On an error file_size returns the largest value, which would wrap the sum: 1000 would
        // become 999. A missing file thus counts nothing.
        if (!fehler) summe += n;
    }
    const auto n = fs::file_size(sys::to_host(ordner + Deinstallationsprogramm), fehler);
    return fehler ? summe : summe + n;
}

// The installed folder as the list names it, in DOS form with its trailing backslash.
std::optional<std::string> InstallierterOrdner() {
    const auto eintrag = sys::registered_app(Schluessel);
    if (!eintrag || eintrag->location.empty()) return std::nullopt;
    try {
        return MitSchraegstrich(sys::to_dos(sys::host_path(eintrag->location)));
    } catch (const sys::DosError&) {
        // A location with no DOS form counts as no installation, since the deletions work on DOS
        // paths.
        return std::nullopt;
    }
}

// `art` adds flags such as MB_DEFBUTTON2; an answer other than Yes counts as No.
bool Frage(std::string_view text, unsigned art) {
    return ui::message_box(text, TextVon(Text::DeinstallationTitel),
                           ui::MB_YESNO | ui::MB_ICONQUESTION | art) == ui::IDYES;
}

// Deletes the named files of the folder that are there; the first that cannot go (the game
// still running) is told, and false returned.
bool Loeschen(const std::string& ordner, const std::vector<std::string>& dateien) {
    for (const std::string& datei : dateien) {
        // Lets a removal that stopped halfway be started again: files already gone are passed
        // over.
        if (!sys::file_exists(ordner + datei)) continue;
        try {
            sys::delete_file(ordner + datei);
        } catch (const sys::DosError&) {
            ui::message_box(TextMit(Text::LoeschFehler, {datei}),
                            TextVon(Text::DeinstallationTitel), ui::MB_OK | ui::MB_ICONSTOP);
            return false;
        }
    }
    return true;
}

// The program manager's item, and its group once nothing else is in it.
void ProgrammeintragEntfernen(const fs::path& programme) {
    // An empty base would leave a relative path, and the removals would then act below the current
    // directory.
    if (programme.empty()) return;
    const fs::path gruppe = programme / sys::host_path(Gruppe);
    std::error_code fehler;
    fs::remove(gruppe / sys::host_path(std::string(Programmeintrag) + ".lnk"), fehler);
    fs::remove(gruppe, fehler); // only when empty
}

// A running program cannot delete its own file on Windows, but it can move it: into the
// temporary folder, which the system empties, so that its folder can go. An uninstaller
// started from elsewhere deletes the one beside the game.
void DeinstallationsprogrammEntfernen(const std::string& ordner) {
    const std::string selbst = sys::module_file_name();
    if (!GleicherPfad(sys::dos_directory_of(selbst), ordner)) {
        Loeschen(ordner, {Deinstallationsprogramm});
        return;
    }
    std::error_code fehler;
    const fs::path temp = fs::temp_directory_path(fehler);
    // The uninstaller then stays, and with it the folder, which is not empty.
    if (fehler) return;
    static std::random_device zufall;
    fs::rename(sys::to_host(selbst),
               temp / sys::host_path("dnk-deinst-" + std::to_string(zufall()) + ".tmp"), fehler);
}

} // namespace

void DeinstallationEintragen(const std::string& ziel) {
    if (!sys::app_list_available()) return;
    try {
        // The copy comes first: without it there is no entry, and Groesse below counts it.
        if (!DateiKopieren(sys::module_file_name(), ziel + Deinstallationsprogramm)) return;
        sys::AppEntry eintrag;
        eintrag.name = std::string(Programmeintrag);
        eintrag.version = std::string(sys::program_version());
        eintrag.publisher = std::string(Gruppe);
        eintrag.location = Host(ziel);
        eintrag.icon = Host(ziel + "dnk.exe");
        // The quotes keep a path with spaces together as one argument, apart from the option
        // behind it.
        eintrag.uninstall_command =
            "\"" + Host(ziel + Deinstallationsprogramm) + "\" " + std::string(DeinstallierenOption);
        eintrag.size = Groesse(ziel);
        sys::register_app(Schluessel, eintrag);
    } catch (const sys::DosError&) {
    }
}

int Deinstallieren() {
    const auto ordner = InstallierterOrdner();
    if (!ordner) {
        ui::message_box(TextMit(Text::NichtInstalliert, {Produkt}),
                        TextVon(Text::DeinstallationTitel), ui::MB_OK);
        return 1;
    }
    return DeinstallationAusfuehren(*ordner, sys::menu_programs_directory(),
                                    [] { sys::unregister_app(Schluessel); });
}

int DeinstallationAusfuehren(const std::string& ordner, const fs::path& programme,
                             const std::function<void()>& austragen) {
    if (!Frage(TextMit(Text::DeinstallierenFrage, {Produkt, ordner}), 0)) return 0;
    // Recorded before the deletion, because the closing message still needs to know.
    const bool spielerdateien_da =
        std::any_of(Spielerdateien.begin(), Spielerdateien.end(),
                    [&](const char* datei) { return sys::file_exists(ordner + datei); });
    // Asked only when there is something to lose; No is the default button, so Enter keeps the
    // files.
    const bool spielerdateien_loeschen =
        spielerdateien_da && Frage(TextVon(Text::SpielerdateienFrage), ui::MB_DEFBUTTON2);

    // The game's program first: while the game runs, nothing else is deleted either.
    std::vector<std::string> dateien;
    // denkomax.cfg is in both lists and is left out here, which gives four files; with the
    // player's consent both player files follow, six in all.
    for (const char* datei : Zieldateien)
        if (!IstSpielerdatei(datei)) dateien.emplace_back(datei);
    if (spielerdateien_loeschen)
        dateien.insert(dateien.end(), Spielerdateien.begin(), Spielerdateien.end());
    if (!Loeschen(ordner, dateien)) return 1;

    ProgrammeintragEntfernen(programme);
    try {
        // Before the uninstaller goes: if this throws, the entry still has a program to start.
        austragen();
    } catch (const sys::DosError& e) {
        ui::message_box(e.what(), TextVon(Text::DeinstallationTitel), ui::MB_OK | ui::MB_ICONSTOP);
        return 1;
    }
    DeinstallationsprogrammEntfernen(ordner);
    std::error_code fehler;
    fs::remove(sys::to_host(ordner), fehler); // only when empty

    const bool geblieben = spielerdateien_da && !spielerdateien_loeschen;
    ui::message_box(geblieben ? TextMit(Text::EntferntSpielerdateienBleiben, {Produkt, ordner})
                              : TextMit(Text::Entfernt, {Produkt}),
                    TextVon(Text::DeinstallationBeendetTitel), ui::MB_OK);
    return 0;
}

} // namespace inst
