#pragma once
// The base of every dialog of the game: it opens modally over the middle of the main window,
// kept inside the screen as far as its rule allows, after a carried peg was put away.

#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <string_view>

namespace dnk {

// The main window as the dialogs see it: the owner of the game, which puts away a peg carried
// at the pointer before one of them opens, and over whose form they open.
class Spielbesitzer {
  public:
    virtual void StiftWeglegen() = 0;
    virtual const platform::ui::Form& Hauptform() const = 0;

  protected:
    ~Spielbesitzer() = default;
};

class TCenteredForm : public platform::ui::Form {
  public:
    // A fixed dialog over the main window `besitzer`, with its caption, client size and font,
    // hidden until shown.
    TCenteredForm(Spielbesitzer& besitzer, std::string_view caption, int client_width,
                  int client_height, const platform::gfx::Font& font);

    // Places the dialog over the middle of the main window; its size stays as it is.
    void CenterOnMain();
    // Drops a carried peg, centres the dialog and shows it modally; returns the modal result.
    int ShowCentered();

  protected:
    Spielbesitzer& Besitzer;
};

// A label of the dialogs' usual 16-pixel line, named and placed, with its text.
platform::ui::Label& Textzeile(platform::ui::Label& l, const char* name, int x, int y, int breite,
                               std::string_view text);

// The left (or top) edge of a dialog of size `dialog` over a main window at `main_pos` of
// size `main_size`, on a screen of size `screen`.
int MittigeKante(int screen, int dialog, int main_pos, int main_size);

} // namespace dnk
