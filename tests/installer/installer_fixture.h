#pragma once
// The installer on a headless screen: drive C: and the medium in a fresh directory, a private
// runtime directory for the program manager's conversation and an empty PATH, so nothing
// outside the test is found or started.

#include "installer/Instmain.h"
#include "installer/dateiliste.h"
#include "platform/backend/headless/headless_display.h"
#include "platform/dde/server.h"
#include "platform/sys/paths.h"
#include "tests/platform/dde/temp_runtime.h"
#include "tests/platform/dde/thread_server.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace inst::test {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using namespace std::chrono_literals;

inline std::string Inhalt(const fs::path& p) {
    std::error_code fehler;
    std::string inhalt(fs::file_size(p, fehler), '\0');
    if (fehler) return "(fehlt)";
    std::ifstream(p, std::ios::binary)
        .read(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    return inhalt;
}

// The program manager: a service on a thread of the test, on the test's clock, noting every
// command text it is sent (its texts(n)).
using Programmmanager = platform::dde::test::ThreadServer;

// A message box as the user saw it, with the window's state at that moment.
struct Meldebox {
    std::string titel, text, status;
};

class Installer_ : public platform::dde::test::TempRuntime {
  protected:
    void SetUp() override {
        TempRuntime::SetUp();
        laufwerk = root / "c";
        medium = root / "medium";
        fs::create_directories(laufwerk);
        fs::create_directories(root / "cwd");
        fs::copy(DNK_INSTALLER_MEDIUM, medium);
        for (const char* datei : {"sounds.idx", "denkomax.cfg"})
            fs::copy_file(fs::path(DNK_INSTALLER_FIXTURES) / datei, medium / datei);
        alter_ordner = fs::current_path();
        fs::current_path(root / "cwd");
        keep("DNK_DRIVE_C", laufwerk.string());
        keep("DNK_DRIVE_Q", "");
        platform::sys::reload_drive_map();
        QuellverzeichnisSetzen(platform::sys::to_dos(medium) + "\\");
    }

    void TearDown() override {
        // The program manager ends on the session's clock, hanging up on the conversation.
        programmmanager.reset();
        session.reset();
        QuellverzeichnisSetzen("");
        fs::current_path(alter_ordner);
        TempRuntime::TearDown();
        platform::sys::reload_drive_map();
    }

    // The window as the program makes it, shown; with a program manager to talk to or none.
    void Starten(bool mit_programmmanager = true) {
        SitzungBeginnen(mit_programmmanager);
        FensterZeigen();
    }
    // The headless screen and its clock, with a program manager on that clock or none.
    void SitzungBeginnen(bool mit_programmmanager) {
        programmmanager.reset();
        session.emplace(ui::Size{1024, 768});
        if (mit_programmmanager)
            programmmanager.emplace(platform::dde::test::idle_after(100ms), &session->clock());
    }
    void FensterZeigen() {
        w = &ProgrammAnlegen();
        w->show();
        session->run_until_idle();
    }

    // Types nothing: sets the path, clicks "Installieren" and answers every message box with
    // Enter. The boxes shown, in order.
    std::vector<Meldebox> Installieren(const std::string& pfad) {
        w->Pfad.set_text(pfad);
        std::vector<Meldebox> boxen;
        session->display().set_script([&](const ui::Form* modal) {
            if (!modal) return;
            Meldebox box{modal->caption(), "", w->Meldung.caption()};
            for (const auto& c : modal->children())
                if (c->name == "Text") box.text = c->caption();
            boxen.push_back(box);
            session->display().key(ui::keys::Return);
        });
        const ui::Rect b = w->BitBtn1.bounds();
        session->display().click(w->client_to_screen({b.left + 10, b.top + 10}));
        session->run_until_idle();
        session->display().set_script({});
        return boxen;
    }

    bool Beendet() { return session->app().terminated(); }

    fs::path laufwerk, medium;
    std::optional<Programmmanager> programmmanager;
    std::optional<platform::backend::HeadlessSession> session;
    TInstallation* w = nullptr;

  private:
    fs::path alter_ordner;
};

inline const char* const PfadUngueltig =
    "Der angegebene Pfad ist ungültig - bitte wählen Sie einen anderen (inkl. "
    "Laufwerksbuchstaben).";
inline const char* const KopierFehler =
    "Es trat ein Fehler beim Kopieren der Dateien auf. Bitte prüfen Sie nochmals den "
    "angegebenen Pfad und versuchen Sie es erneut.";

} // namespace inst::test
