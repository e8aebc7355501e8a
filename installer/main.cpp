// Program entry of the installer: its title and its one window, and the loop.

#include "installer/Instmain.h"
#include "installer/texte.h"
#include "platform/backend/start.h"
#include "platform/sys/command_line.h"
#include "platform/ui/application.h"

int main(int argc, char** argv) {
    const platform::sys::ProgramInfo info{inst::TextVon(inst::Text::Hilfe), "", ""};
    if (const auto code = platform::sys::answer_command_line(argc, argv, info)) return *code;
    return platform::backend::run_program(
        [] {
            inst::ProgrammAnlegen();
            platform::ui::application().run();
        },
        inst::TextVon(inst::Text::Fenstertitel), "denko-maxidrall-install");
}
