// Program entry of DNK.EXE: the title, the six forms in the order of their creation, the loop.

#include "game/Dnkmain.h"
#include "game/highscores/Dnkfehlr.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "game/sound/Dnkinfo.h"
#include "platform/backend/start.h"
#include "platform/ui/application.h"

int main() {
    return platform::backend::run_program([] {
        platform::ui::Application& app = platform::ui::application();
        app.set_title("Denko Maxidrall");
        app.create_form<dnk::TMainWindow>();
        dnk::AboutBox = &app.create_form<dnk::TAboutBox>();
        dnk::Optionen = &app.create_form<dnk::TOptionen>();
        dnk::HighScoreWin = &app.create_form<dnk::THighScoreWin>();
        dnk::HS_Ein_Win = &app.create_form<dnk::THS_Ein_Win>();
        dnk::FehlerWin = &app.create_form<dnk::TFehlerWin>();
        app.run();
    });
}
