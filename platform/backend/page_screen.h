#pragma once
// Which virtual screen and whole scale a browser page's viewport gets. A viewport of at least
// 800 x 600 CSS pixels (a desktop's, a laptop's, a tablet's) takes the desktop's rule on its
// device pixels. A smaller one (a phone's, a small tablet's) gets a screen of its own shape at
// the smallest whole scale in device pixels at which the program's main window shows whole and
// fills at least three quarters of the screen's width in portrait, of its height in landscape:
// the game stays large. Where that screen is smaller than the largest dialog the programs show,
// the picture gets room beside it: the viewport at the largest whole block of device pixels,
// finer than the screen's, at which the dialog fits; while a window reaches into that room the
// page shows it all at that block, so that every dialog shows whole.

#include "platform/backend/host_screen.h"

#include <functional>

namespace platform::backend {

// The outer size that the program's main window takes on a screen of the given size.
using MainWindowSize = std::function<Size(Size screen)>;

// The largest dialogs of the programs and the platform, in outer pixels: the colour dialog with
// its define part open is the widest, the help window the highest.
inline constexpr Size LargestDialog{488, 462};

// `css` and `device` measure the same viewport. Where no scale meets the rule, the one whose
// window shows whole and fills most; where the window shows whole at none, scale 1. Without a
// `main_window`, a small viewport gets the screen of its CSS size at the nearest whole scale.
HostScreen choose_page_screen(Size css, Size device, const MainWindowSize& main_window);

} // namespace platform::backend
