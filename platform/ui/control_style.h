#pragma once
// The drawing shared by the controls: the three-dimensional edges of the grey desktop, the
// dotted focus rectangle and the engraved text of disabled controls.

#include "platform/gfx/canvas.h"

#include <string_view>

namespace platform::ui {

enum class Alignment { Left, Right, Center };
enum class BevelCut { None, Lowered, Raised };

// The text:: flag of an alignment.
unsigned alignment_flags(Alignment a);

// A raised (light top-left) or lowered (light bottom-right) edge `width` pixels wide, in the
// button highlight and shadow colours.
void draw_edge(gfx::Canvas& c, const Rect& r, BevelCut cut, int width = 1);
// The sunken two-pixel well of edit fields and check boxes.
void draw_sunken_well(gfx::Canvas& c, const Rect& r);
// A dotted rectangle one pixel wide.
void draw_focus_rect(gfx::Canvas& c, const Rect& r);
// Text laid out as Canvas::draw_text does, engraved: white one pixel down-right under grey.
int draw_disabled_text(gfx::Canvas& c, const Rect& r, std::string_view utf8, unsigned flags);

} // namespace platform::ui
