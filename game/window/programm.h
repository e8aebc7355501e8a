#pragma once
// The program: its title, then the main window and the five dialogs in the order of their
// creation, each made once for the whole run, and the help engine. The application owns the
// forms; the program holds them by name and hands them to those who need them. The entry runs
// the loop on it; a test builds the same program with one call.

#include "platform/help/win_help.h"

#include <memory>

namespace dnk {

class TMainWindow;
class TAboutBox;
class TOptionen;
class THighScoreWin;
class THS_Ein_Win;
class TFehlerWin;

class Programm {
  public:
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    platform::help::HelpEngine Hilfe;
    TMainWindow& MainWindow;
    TAboutBox& AboutBox;
    TOptionen& Optionen;
    THighScoreWin& HighScoreWin;
    THS_Ein_Win& HS_Ein_Win;
    TFehlerWin& FehlerWin;

  private:
    Programm();
    friend std::unique_ptr<Programm> ProgrammAnlegen();
};

std::unique_ptr<Programm> ProgrammAnlegen();

} // namespace dnk
