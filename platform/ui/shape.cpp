/*
 * Paints a rectangle or an ellipse from a stored pen and brush; each setter invalidates, and
 * paint() ends in the base version, so on_paint runs after the figure.
 */
#include "platform/ui/shape.h"

namespace platform::ui {

Shape::Shape() : Window(Kind::Graphic) {}

void Shape::set_shape(ShapeType s) {
    shape_ = s;
    invalidate();
}

void Shape::set_pen(const gfx::Pen& p) {
    pen_ = p;
    invalidate();
}

void Shape::set_brush(const gfx::Brush& b) {
    brush_ = b;
    invalidate();
}

void Shape::paint(gfx::Canvas& c) {
    c.pen = pen_;
    c.brush = brush_;
    if (shape_ == ShapeType::Rectangle)
        c.rectangle(client_rect());
    else
        c.ellipse(0, 0, width(), height());
    Window::paint(c);
}

} // namespace platform::ui
