/*
 * Creates the forms and publishes each dialog through its global pointer, while the main window
 * goes back to the caller by reference.
 */
#include "game/programm.h"

#include "game/Dnkmain.h"
#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "platform/ui/application.h"

namespace dnk {

TMainWindow& ProgrammAnlegen() {
    platform::ui::Application& app = platform::ui::application();
    app.set_title("Denko Maxidrall");
    TMainWindow& haupt = app.create_form<TMainWindow>();
    // On the first call these pointers are set only after the main window's constructor has run,
    // so it cannot use the dialogs.
    AboutBox = &app.create_form<TAboutBox>();
    Optionen = &app.create_form<TOptionen>();
    HighScoreWin = &app.create_form<THighScoreWin>();
    HS_Ein_Win = &app.create_form<THS_Ein_Win>();
    FehlerWin = &app.create_form<TFehlerWin>();
    return haupt;
}

} // namespace dnk
