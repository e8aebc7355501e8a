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
// How often a program manager that has no place for us is asked again, in milliseconds.
constexpr std::uint32_t Nachfragen = 50;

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
    // A conversation not open (the program manager had no place for us when the window was
    // made, or was not there) is opened again as then, starting it where none answers; one that
    // has no place yet is asked again until one is free or the wait is over.
    if (!DdeConv.is_open()) DdeConv.open_link();
    while (!DdeConv.is_open() && DdeConv.refused() &&
           platform::sys::tick_count() - start <= Wartezeit) {
        platform::sys::wait_ms(Nachfragen);
        DdeConv.open_link();
    }
    DdeConv.execute_macro(befehl);
    // The empty command goes through once the conversation has taken the one before; without a
    // conversation it never does, and the wait ends after a second. Meanwhile the processor is
    // given away.
    while (!DdeConv.execute_macro("") && platform::sys::tick_count() - start <= Wartezeit)
        platform::sys::wait_ms(1);
}

} // namespace inst
