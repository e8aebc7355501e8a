#pragma once
// The installer's one window: the target path, the status line and the two buttons. A click on
// "Installieren" runs the whole installation in one go.

#include "platform/dde/client.h"
#include "platform/ui/bevel.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/shape.h"

#include <string>
#include <string_view>

namespace inst {

class TInstallation : public platform::ui::Form {
  public:
    TInstallation();

    platform::ui::Shape& Shape1;
    platform::ui::Label& Label2;
    platform::ui::Label& inst_titel;
    platform::ui::Bevel& Bevel1;
    platform::ui::Label& Label1;
    platform::ui::Edit& Pfad;
    platform::ui::Bevel& Bevel2;
    platform::ui::Label& Meldung;
    platform::ui::BitButton& BitBtn1;
    platform::ui::BitButton& BitBtn2;
    // Opens itself on creation; starts the program manager when nobody answers.
    platform::dde::DdeClientConv DdeConv{"PROGMAN", "", "PROGMAN"};

    // Handlers.
    void Default_setzen();
    void Kopieren();
    void DDE_ausfuehren();
    void Abbrechen();

    // Sends one command to the program manager and waits until it has taken it, at most about
    // a second; a conversation not open is opened again first, within that second.
    void Befehl_ausfuehren(std::string_view befehl);

  private:
    void Aufbauen();
    // Shows a status text at once, before the step it announces runs.
    void Status(std::string_view text);
    // Whether every source file is there; the user has been told of the first one missing.
    bool QuellenDa();
    // Steps 1 to 7: checks (and creates) the target directory; false when the path is refused
    // (the user has been told).
    bool PfadBereitstellen();
    // Copies the five files; false when one failed.
    bool DateienKopieren(const std::string& ziel);
    // Ends a failed attempt: the message, the focus back on the path, the status line emptied.
    void Abweisen(std::string_view text);
};

// The installer's program: its title and its one window, hidden until shown. The entry runs
// the loop on it; a test builds the same program with one call.
TInstallation& ProgrammAnlegen();

} // namespace inst
