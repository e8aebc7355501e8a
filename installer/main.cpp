// Program entry of the installer: its title and its one window, and the loop; with
// --uninstall, where the host lists installations, the removal of the installed game.

#include "installer/Instmain.h"
#include "installer/deinstallation.h"
#include "installer/texte.h"
#include "platform/backend/start.h"
#include "platform/sys/app_list.h"
#include "platform/sys/command_line.h"
#include "platform/sys/language.h"
#include "platform/sys/program_names.h"
#include "platform/ui/application.h"

#include <string_view>

int main(int argc, char** argv) {
    // Chosen before any text is read, because the help texts and titles below are looked up in the
    // language then in force.
    platform::sys::choose_player_language();
    platform::sys::set_program_names({"Denko Maxidrall", "denko-maxidrall"});
    const bool mit_liste = platform::sys::app_list_available();
    const platform::sys::ProgramInfo info{
        inst::TextVon(inst::Text::Hilfe),
        mit_liste ? inst::TextVon(inst::Text::HilfeDeinstallieren) : std::string_view(), ""};
    // The option counts only as the sole argument, and argc is tested before argv[1] is read. With
    // one argument more argc is 3 and this stays false.
    const bool deinstallieren =
        mit_liste && argc == 2 && argv[1] == std::string_view(inst::DeinstallierenOption);
    // Tests whether there is an answer, not its value: an answer of 0 ends the program here too.
    if (const auto code = platform::sys::answer_command_line(argc, argv, info, deinstallieren))
        return *code;
    if (deinstallieren) {
        // Stays 1, a failure, unless Deinstallieren returns a result.
        int ergebnis = 1;
        const int code = platform::backend::run_program(
            [&] {
                platform::ui::application().set_title(
                    inst::TextVon(inst::Text::DeinstallationTitel));
                ergebnis = inst::Deinstallieren();
            },
            inst::TextVon(inst::Text::DeinstallationTitel), "denko-maxidrall-install");
        // A nonzero code takes precedence: 0 with ergebnis 1 gives 1, 3 with ergebnis 0 gives 3.
        return code != 0 ? code : ergebnis;
    }
    return platform::backend::run_program(
        [] {
            inst::ProgrammAnlegen();
            platform::ui::application().run();
        },
        inst::TextVon(inst::Text::Fenstertitel), "denko-maxidrall-install");
}
