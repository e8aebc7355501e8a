#pragma once
// A shape: a graphic control drawing a rectangle or an ellipse with its pen and brush.

#include "platform/ui/window.h"

namespace platform::ui {

enum class ShapeType { Rectangle, Ellipse };

class Shape : public Window {
  public:
    Shape();

    ShapeType shape() const { return shape_; }
    void set_shape(ShapeType s);
    const gfx::Pen& pen() const { return pen_; }
    void set_pen(const gfx::Pen& p);
    const gfx::Brush& brush() const { return brush_; }
    void set_brush(const gfx::Brush& b);

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }

  private:
    ShapeType shape_ = ShapeType::Rectangle;
    gfx::Pen pen_{gfx::colors::Black, gfx::PenStyle::Solid};
    gfx::Brush brush_{gfx::colors::White, gfx::BrushStyle::Solid};
};

} // namespace platform::ui
