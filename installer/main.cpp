// Program entry of the installer: its title and its one window, and the loop.

#include "installer/Instmain.h"
#include "platform/backend/start.h"
#include "platform/sys/command_line.h"
#include "platform/sys/program_names.h"
#include "platform/ui/application.h"

namespace {

constexpr platform::sys::ProgramInfo info{
    "Installation von Denko Maxidrall: kopiert das Spiel von seinem Datenträger in ein\n"
    "Verzeichnis und lässt den Programm-Manager einen Menüeintrag dafür anlegen.",
    "", ""};

} // namespace

int main(int argc, char** argv) {
    platform::sys::set_program_names({"Denko Maxidrall", "denko-maxidrall"});
    if (const auto code = platform::sys::answer_command_line(argc, argv, info)) return *code;
    return platform::backend::run_program(
        [] {
            inst::ProgrammAnlegen();
            platform::ui::application().run();
        },
        "Installation", "denko-maxidrall-install");
}
