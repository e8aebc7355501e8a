// Program entry of DNK.EXE: the title, the six forms in the order of their creation, the loop.

#include "game/board/geometrie.h"
#include "game/files/datenpfad.h"
#include "game/texte/texte.h"
#include "game/window/programm.h"
#include "platform/backend/start.h"
#include "platform/sys/command_line.h"
#include "platform/sys/language.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    // The language is chosen before the first text is taken from Texte, which the command-line
    // answers below already need.
    platform::sys::choose_player_language();
    platform::sys::set_program_names(dnk::Spielnamen);
    using dnk::Text;
    using dnk::Texte;
    const platform::sys::ProgramInfo info{Texte[Text::HilfeBeschreibung], "",
                                          Texte[Text::HilfePlattform]};
    // A command line that is answered here ends the program with that code, before any window is
    // made.
    if (const auto code = platform::sys::answer_command_line(argc, argv, info)) return *code;
    const auto hauptfenster = [](platform::Size schirm) {
        const dnk::Platz p = dnk::StandardfensterAuf(schirm.width, schirm.height);
        return platform::Size{p.Breite, p.Hoehe};
    };
    return platform::backend::run_program(
        [] {
            // Holding the program object in this scope keeps it alive until the loop has ended; it
            // is destroyed only after run returns.
            const auto programm = dnk::ProgrammAnlegen();
            platform::ui::application().run();
        },
        Texte[Text::Spielname], "denko-maxidrall", hauptfenster);
}
