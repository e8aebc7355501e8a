// Program entry of DNK.EXE: the title, the six forms in the order of their creation, the loop.

#include "game/programm.h"
#include "platform/backend/start.h"
#include "platform/ui/application.h"

int main() {
    return platform::backend::run_program([] {
        dnk::ProgrammAnlegen();
        platform::ui::application().run();
    });
}
