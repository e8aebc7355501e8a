#pragma once
// Readable names for the colours the board shows.

#include "platform/gfx/color.h"

namespace dnk::test::farbe {

inline constexpr platform::gfx::Color Flaeche = 0xC0C0C0; // the face colour of the scheme
inline constexpr platform::gfx::Color Grau = 0x808080;
inline constexpr platform::gfx::Color Schwarz = 0x000000;
inline constexpr platform::gfx::Color Weiss = 0xFFFFFF;

} // namespace dnk::test::farbe
