#pragma once
// Minimised forms as icons on the desktop: a picture with the form's title below it, in rows
// from the bottom of the screen up, in the order the forms were minimised.

#include "platform/base/geometry.h"
#include "platform/gfx/canvas.h"

#include <vector>

namespace platform::ui {

class Form;

class DesktopIcons {
  public:
    const std::vector<Form*>& forms() const { return forms_; }
    // Puts the form's icon after the others (again, if it had one).
    void add(Form& f);
    void remove(const Form& f);

    // The place of the form's icon on a screen of `screen` size, each row as high as its
    // highest title needs; empty for a form without an icon.
    Rect place(const Form& f, Size screen) const;
    // Draws the icons of the shown forms that meet `part`; the title of `active` stands on
    // the caption colours, as an active window's.
    void draw(gfx::Canvas& c, const Rect& part, Size screen, const Form* active) const;

  private:
    std::vector<Form*> forms_;
};

} // namespace platform::ui
