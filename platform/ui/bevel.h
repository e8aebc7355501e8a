#pragma once
// A bevel: a graphic control drawing a three-dimensional box, an etched frame or an etched line
// along one of its edges.

#include "platform/ui/window.h"

namespace platform::ui {

enum class BevelShape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
enum class BevelStyle { Lowered, Raised };

class Bevel : public Window {
  public:
    Bevel();

    BevelShape shape() const { return shape_; }
    void set_shape(BevelShape s);
    BevelStyle style() const { return style_; }
    void set_style(BevelStyle s);

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }

  private:
    BevelShape shape_ = BevelShape::Box;
    BevelStyle style_ = BevelStyle::Lowered;
};

} // namespace platform::ui
