// The installation itself: checking the sources, checking and creating the target directory,
// copying the files.

#include "installer/Instmain.h"
#include "installer/dateiliste.h"
#include "installer/deinstallation.h"
#include "installer/texte.h"
#include "installer/verzeichnis.h"
#include "platform/lz/lz.h"
#include "platform/sys/codepage.h"
#include "platform/sys/directory.h"
#include "platform/sys/dos_error.h"
#include "platform/sys/file.h"
#include "platform/sys/paths.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/message_box.h"

#include <cctype>
#include <cstdint>

namespace inst {

namespace sys = platform::sys;
namespace ui = platform::ui;

namespace {

constexpr std::int64_t MindestFrei = 550000;
// The longest target path, trailing backslash included, whose AddItem command still fits into
// 255 characters.
constexpr std::size_t LaengsterPfad = 217;

std::string MitSchraegstrich(const std::string& pfad) {
    return !pfad.empty() && pfad.back() == '\\' ? pfad : pfad + '\\';
}

// A name that ends in a space or a dot: Windows drops those, so "C:\DNK " would make C:\DNK
// and the files be looked for where they are not. "." and ".." stand for directories.
bool EndetMitLeerzeichenOderPunkt(const std::string& pfad) {
    std::size_t anfang = 0;
    while (anfang <= pfad.size()) {
        std::size_t ende = pfad.find('\\', anfang);
        if (ende == std::string::npos) ende = pfad.size();
        const std::string_view name = std::string_view(pfad).substr(anfang, ende - anfang);
        if (!name.empty() && name != "." && name != ".." &&
            (name.back() == ' ' || name.back() == '.'))
            return true;
        anfang = ende + 1;
    }
    return false;
}

// A drive letter and colon, a drive with room for the game, a path that fits into the program
// manager's command, and names DOS allows: a double quote or a bracket could end the command's
// text early.
bool PfadZulaessig(const std::string& pfad) {
    if (pfad.size() < 2 || pfad[1] != ':') return false;
    if (EndetMitLeerzeichenOderPunkt(pfad)) return false;
    const int laufwerk = std::toupper(static_cast<unsigned char>(pfad[0])) - 64;
    if (sys::disk_free(laufwerk) < MindestFrei) return false;
    if (sys::utf8_to_ansi(MitSchraegstrich(pfad)).size() > LaengsterPfad) return false;
    try {
        sys::to_host(pfad);
    } catch (const sys::DosError&) {
        return false;
    }
    return true;
}

// A handle of the expansion library, closed on every path.
class LzDatei {
  public:
    explicit LzDatei(int handle) : handle_(handle) {}
    LzDatei(const LzDatei&) = delete;
    LzDatei& operator=(const LzDatei&) = delete;
    ~LzDatei() { schliessen(); }
    int handle() const { return handle_; }
    bool offen() const { return handle_ >= 0; }
    // False when flushing a written file failed: a full disk must not pass as a copy.
    bool schliessen() {
        if (!offen()) return true;
        const int ergebnis = platform::lz::lz_close(handle_);
        handle_ = -1;
        return ergebnis >= 0;
    }

  private:
    int handle_;
};

} // namespace

bool DateiKopieren(const std::string& quelle, const std::string& ziel) {
    LzDatei q(platform::lz::lz_open_file(quelle));
    if (!q.offen()) return false;
    try {
        sys::FileReplacement neu = sys::FileReplacement::begin(ziel);
        if (platform::lz::lz_copy(q.handle(), neu.file()) < 0) return false;
        neu.commit();
    } catch (const sys::DosError&) {
        return false;
    }
    return q.schliessen();
}

void TInstallation::Kopieren() {
    if (!QuellenDa()) return;
    Status(TextVon(Text::PfadWirdAngelegt));
    if (!PfadBereitstellen()) return;
    Status(TextVon(Text::DateienWerdenKopiert));
    if (!DateienKopieren(Pfad.text())) {
        Abweisen(TextVon(Text::KopierFehler));
        return;
    }
    Status(TextVon(Text::IconWirdPlaziert));
    DDE_ausfuehren();
    DeinstallationEintragen(Pfad.text());
    Status(TextVon(Text::Fertig));
    ui::message_box(TextMit(Text::Erfolg, {Produkt}), TextVon(Text::BeendetTitel), ui::MB_OK);
    close();
}

// Started from inside an archive, the installer finds none of its files: it says which one is
// missing before anything is created, rather than blaming the path after a copy.
bool TInstallation::QuellenDa() {
    const std::string quelle = Quellverzeichnis();
    for (const char* datei : Quelldateien) {
        if (sys::file_exists(quelle + datei)) continue;
        Abweisen(TextMit(Text::QuelleFehlt, {datei}));
        return false;
    }
    return true;
}

bool TInstallation::PfadBereitstellen() {
    const std::string pfad = Pfad.text();
    bool abgewiesen = !PfadZulaessig(pfad);
    // Nothing is created for a refused path; a failed creation raises the DOS error.
    if (!abgewiesen) {
        if (!VerzeichnisDa(pfad)) PfadAnlegen(pfad);
        abgewiesen = !VerzeichnisDa(pfad);
    }
    if (pfad.empty() || pfad.back() != '\\') Pfad.set_text(pfad + '\\');
    if (abgewiesen) Abweisen(TextVon(Text::PfadUngueltig));
    return !abgewiesen;
}

bool TInstallation::DateienKopieren(const std::string& ziel) {
    const std::string quelle = Quellverzeichnis();
    for (std::size_t i = 0; i < Quelldateien.size(); ++i)
        if (!DateiKopieren(quelle + Quelldateien[i], ziel + Zieldateien[i])) return false;
    return true;
}

void TInstallation::Abweisen(std::string_view text) {
    ui::message_box(text, TextVon(Text::FehlerTitel), ui::MB_OK);
    Pfad.set_focus();
    Meldung.set_caption("");
}

} // namespace inst
