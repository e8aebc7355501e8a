#pragma once
// A paint box: a graphic control that the program paints in its on_paint handler, and at any
// other time through canvas(). It has no window of its own; its parent paints it.

#include "platform/ui/window.h"

namespace platform::ui {

class PaintBox : public Window {
  public:
    PaintBox();

  protected:
    // Sets up the canvas with the box's font and colour as brush, then runs on_paint.
    void paint(gfx::Canvas& c) override;
};

} // namespace platform::ui
