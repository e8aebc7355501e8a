#pragma once
// The main window: score, palette, the two buttons, hidden code, board and marks, and the
// menu; its creation, first activation and closing frame the program's life. It owns the
// whole state of the game.

#include "game/board/spiel.h"
#include "game/dialogs/Dnkcentr.h"
#include "game/highscores/highscoreliste.h"
#include "game/model/tasten.h"
#include "game/model/zug.h"
#include "game/sound/soundbank.h"
#include "platform/ui/button.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/paint_box.h"
#include "platform/ui/panel.h"

#include <cstdint>
#include <string>

namespace dnk {

class Programm;

class TMainWindow : public platform::ui::Form, public Spielbesitzer {
  public:
    // The main window of the program `eigner`, whose dialogs and help it opens.
    explicit TMainWindow(Programm& eigner);
    TMainWindow(const TMainWindow&) = delete;
    TMainWindow& operator=(const TMainWindow&) = delete;

    // The game on the board, the sound bank and the high-score list.
    Spiel Partie;
    Soundbank Sounds;
    HighscoreTabelle Highscoreliste = Standardliste;
    // True until the main window is first activated.
    bool ErsteAktivierung = true;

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
    // Opens the help file at the topic `thema`, as F1 asks from any window of the game.
    void HilfeZeigen(long thema);

    // The play with the mouse, in spielzug.cpp.
    // OnMouseDown of the palette's paint box: takes a colour, or redefines it. A tap counts for
    // the nearest colour, as it does for the nearest cell of the current row on the board.
    void Auswahl_click(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
    // OnMouseDown of the board's paint box: places, moves, removes or copies a peg.
    void Brett_Klick(platform::ui::Window& sender, const platform::ui::MouseEvent& e);
    // "&Ich hab's!": commits the current row once it is full.
    void Go_Klick();
    // Ends the running game, won or not: the code is revealed, a win is played and may enter
    // the high-score list.
    void SpielEnde(bool Gewonnen);
    // "&Neues Spiel": a new game at once, a running one replaced without being ended.
    void NeuesSpiel1Click();
    // "&Spiel abbrechen": ends a running game as not won.
    void Spielabbrechen1Click();

    // The play with the keys, in tastatur.cpp; the window sees them before its buttons do.
    // OnKeyDown: Enter commits wherever the focus is, the arrows, Delete, Page Up and Down and
    // F2 act on the board's cursor, and while it shows Space and Escape belong to it too.
    void TasteUnten(platform::ui::KeyEvent& e);
    // OnKeyPress: the digits, "+" and "-" as typed, whatever the keyboard's layout.
    void ZeichenGetippt(char32_t& ch);

    void StiftWeglegen() override;
    const platform::ui::Form& Hauptform() const override { return *this; }

  private:
    Programm& Eigner;

    void MenueAnlegen();
    void EreignisseBinden();
    void AnsichtEintragen();
    void SoundsLadenOderMelden();
    // Applies the settings `neu` that the options dialog was confirmed with: the sound at once,
    // the game's shape and the step only where they changed, a running game ended first.
    void OptionenUebernehmen(const Einstellungen& neu);
    // SpielBeginnen, with its score in the panel; no repaint.
    void NeuesSpielBeginnen();
    // Shows a move of the palette, the board or a key: the cells it changed, the cursor moved
    // from where it stood (`vorher`), and the peg it carries with its image centred on `mitte`
    // of `panel` (the pointer, for a click; beside the cursor's cell, for a key).
    void ZugZeigen(const Zug& zug, const Cursor& vorher, platform::ui::Window& panel,
                   platform::ui::Point mitte);
    void TasteZeigen(Taste t);
    // Says the text to a screen reader, unless there is nothing to say.
    void Ansagen(const std::string& text);
    // The cursor moved from `vorher` by other means than a key: drawn under the peg's image.
    void CursorNachziehen(const Cursor& vorher);
    void FarbeNeuBestimmen(int k);
    // The end of the game the rules have ended: the peg's image goes, the code is revealed, a
    // win is played and may enter the high-score list.
    void EndeZeigen(bool Gewonnen);
};

// The score panel's caption for `Punkte`: its text followed by a blank, which keeps it off the
// panel's right edge.
std::string Punkteanzeige(std::int32_t Punkte);

} // namespace dnk
