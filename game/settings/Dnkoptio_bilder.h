#pragma once
// The pictures of the options dialog's buttons, small 16-colour bitmaps drawn for the game.

#include "platform/gfx/surface.h"

namespace dnk {

platform::gfx::Surface PlusBild();
platform::gfx::Surface MinusBild();
// A row of four pegs with its marks.
platform::gfx::Surface KlassischBild();
// A peg with sunglasses.
platform::gfx::Surface CoolBild();
// All twelve colours of the palette.
platform::gfx::Surface MaxidrallBild();

} // namespace dnk
