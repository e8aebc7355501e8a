// The program group and item for the game, asked of the program manager.

#include "installer/Instmain.h"
#include "installer/texte.h"
#include "platform/sys/clock.h"

#include <cstdint>
#include <string>

namespace inst {

namespace {

// How long a command may take before the next one goes out, in milliseconds.
constexpr std::uint32_t Wartezeit = 1000;

} // namespace

void TInstallation::DDE_ausfuehren() {
    Befehl_ausfuehren("[CreateGroup(\"" + std::string(Gruppe) + "\",\"rxspiele.grp\")]");
    Befehl_ausfuehren("[ShowGroup(\"" + std::string(Gruppe) + "\",1)]");
    // The path always ends with a backslash and holds no quote: it was checked before.
    std::string befehl = "[AddItem(\"";
    befehl += Pfad.text();
    befehl += "DNK.EXE";
    befehl += "\",\"";
    befehl += Programmeintrag;
    befehl += "\")]";
    Befehl_ausfuehren(befehl);
}

void TInstallation::Befehl_ausfuehren(std::string_view befehl) {
    const std::uint32_t start = platform::sys::tick_count();
    DdeConv.execute_macro(befehl);
    // The empty command goes through once the conversation has taken the one before; without a
    // conversation it never does, and the wait ends after a second. Meanwhile the processor is
    // given away.
    while (!DdeConv.execute_macro("") && platform::sys::tick_count() - start <= Wartezeit)
        platform::sys::wait_ms(1);
}

} // namespace inst
