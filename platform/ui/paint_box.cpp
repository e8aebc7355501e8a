#include "platform/ui/paint_box.h"

namespace platform::ui {

PaintBox::PaintBox() : Window(Kind::Graphic) {}

void PaintBox::paint(gfx::Canvas& c) {
    // Like the form library's paint box: each paint starts with the box's font and a solid
    // brush of its colour; the pen stays as the program left it.
    for (gfx::Canvas* cv : {&c, &canvas()}) {
        cv->font = font();
        cv->brush.color = color();
        cv->brush.style = gfx::BrushStyle::Solid;
    }
    Window::paint(c);
}

} // namespace platform::ui
