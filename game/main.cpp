// Program entry of DNK.EXE: the title, the six forms in the order of their creation, the loop.

#include "game/board/geometrie.h"
#include "game/model/datenpfad.h"
#include "game/programm.h"
#include "platform/backend/start.h"
#include "platform/sys/command_line.h"
#include "platform/ui/application.h"

namespace {

constexpr platform::sys::ProgramInfo info{
    "Denko Maxidrall, ein Farbcode-Knobelspiel für einen Spieler.", "",
    "Einstellungen der Plattform (Umgebungsvariablen):\n"
    "  DNK_SCREEN=BxH         Größe des Bildschirms in Pixeln, z. B. 800x600\n"
    "  DNK_SCALE=N            ganzzahliger Vergrößerungsfaktor (1 bis 16)\n"
    "  DNK_DRIVE_<L>=<Verz.>  legt das Laufwerk L: auf ein Verzeichnis\n"
    "                         (C: ist das Home-Verzeichnis, Z: ist /)\n"
    "  DNK_AUDIO_LOG=1        zeigt, was SDL und ALSA zum Tongerät melden\n"
    "\n"
    "F11 oder Alt+Eingabe schaltet das Fenster auf Vollbild und zurück.\n"};

} // namespace

int main(int argc, char** argv) {
    platform::sys::set_program_names(dnk::Spielnamen);
    if (const auto code = platform::sys::answer_command_line(argc, argv, info)) return *code;
    const auto hauptfenster = [](platform::Size schirm) {
        const dnk::Platz p = dnk::StandardfensterAuf(schirm.width, schirm.height);
        return platform::Size{p.Breite, p.Hoehe};
    };
    return platform::backend::run_program(
        [] {
            const auto programm = dnk::ProgrammAnlegen();
            platform::ui::application().run();
        },
        "Denko Maxidrall", "denko-maxidrall", hauptfenster);
}
