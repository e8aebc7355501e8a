#pragma once
// The main window: score, palette, the two buttons, hidden code, board and marks, and the
// menu; its creation, first activation and closing frame the program's life.

#include "platform/ui/button.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"

namespace dnk {

class TMainWindow : public platform::ui::Form {
  public:
    TMainWindow();

    platform::ui::Label& Punkte_label;
    platform::ui::Panel& Punkte;
    platform::ui::Panel& Auswahl;
    platform::ui::PaintBox& Auswahl_PB;
    platform::ui::Button& go;
    platform::ui::Button& Neu;
    platform::ui::Panel& Loesung;
    platform::ui::PaintBox& Loesung_PB;
    platform::ui::Panel& Brett;
    platform::ui::PaintBox& Brett_PB;
    platform::ui::Panel& Auswertung;
    platform::ui::PaintBox& Auswertung_PB;
    platform::ui::MainMenu& MainMenu1;
    platform::ui::ColorDialog Farbdialog;

    // Creation, first activation and closing.
    void Inits();
    void Activating();
    void Closing();

    // Menu commands that hand over to the dialogs and files.
    void Info2Click();
    void Beenden1Click();
    void Hiscores1Click();
    void Einstellungenspeichern1Click();
    void Optionen_KIick();
    void Hilfe2Click();

  private:
    void MenueAnlegen();
    void EreignisseBinden();
};

inline TMainWindow* MainWindow = nullptr;

// True until the main window is first activated.
inline bool ErsteAktivierung = true;

} // namespace dnk
