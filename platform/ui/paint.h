#pragma once
// The paint cycle: what is invalid in a window is painted, parents before their windowed
// children, each window's graphic controls right after the window itself.

#include "platform/ui/window.h"

namespace platform::ui {

// Paints what is invalid in `w` and in its windowed descendants.
void paint_tree(Window& w);
// Leaves the visible windowed children of `w` out of a canvas on its client area.
void exclude_children(gfx::Canvas& c, const Window& w);
// Points `target` at `source`'s surface and exclusions with a new origin and clip, keeping the
// pen, brush, font and pen position it had.
void rebind_canvas(gfx::Canvas& target, const gfx::Canvas& source, Point origin,
                   const Rect& surface_clip);

} // namespace platform::ui
