/*
 * Creates the game's window and dialogs through the application and routes its help requests to
 * the main window for as long as the program object lives.
 */
#include "game/window/programm.h"

#include "game/dialogs/Dnkfehlr.h"
#include "game/dialogs/Dnkinfo.h"
#include "game/highscores/Dnkhigh2.h"
#include "game/highscores/Dnkhighs.h"
#include "game/settings/Dnkoptio.h"
#include "game/texte/texte.h"
#include "game/window/Dnkmain.h"
#include "platform/ui/application.h"

namespace dnk {

using platform::ui::application;

// The main window, created first, is the application's main form; it asks for the dialogs
// only once the program runs.
Programm::Programm()
    : MainWindow(application().create_form<TMainWindow>(*this)),
      AboutBox(application().create_form<TAboutBox>(MainWindow)),
      Optionen(application().create_form<TOptionen>(MainWindow)),
      HighScoreWin(application().create_form<THighScoreWin>(MainWindow)),
      HS_Ein_Win(application().create_form<THS_Ein_Win>(MainWindow)),
      FehlerWin(application().create_form<TFehlerWin>(MainWindow)) {
    application().on_help = [this](long thema) { MainWindow.HilfeZeigen(thema); };
}

Programm::~Programm() {
    // The handler holds this object's address and must not outlive it; the application may already
    // be gone, hence the question.
    if (platform::ui::has_application()) application().on_help = {};
}

std::unique_ptr<Programm> ProgrammAnlegen() {
    application().set_title(Texte[Text::Spielname]);
    // std::make_unique could not reach the private constructor; this friend can.
    return std::unique_ptr<Programm>(new Programm());
}

} // namespace dnk
