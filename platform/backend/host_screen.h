#pragma once
// Which virtual screen and whole scale a host area gets, where the scaled screen sits in a
// window of any size (centred, black around it), and which virtual pixel a pointer position
// means. Shared by every backend that shows the screen in a host window or a page's canvas.

#include "platform/base/geometry.h"

#include <optional>

namespace platform::backend {

struct HostScreen {
    Size size;
    int scale = 1;
    // Where the picture holds more than the screen (a phone's page): its size, with room right of
    // and below the screen for the windows that do not fit it, shown at a finer whole block of
    // device pixels while one of them reaches there. Empty: the screen alone.
    Size room{};
    friend bool operator==(const HostScreen&, const HostScreen&) = default;
};

// The screen and scale to start with. By default the largest whole scale at which 800 x 600
// fits the usable area, and at that scale 1024 x 768 where it fits, else 800 x 600: text and
// dialogs keep their room, and a larger scale never costs it. Where 800 x 600 does not fit at
// scale 1, 640 x 480 at scale 1. A `size_setting` is taken at its largest fitting scale (or
// `scale_setting`); a `scale_setting` alone takes the largest usual screen that fits at it, or
// the smallest. Without a usable area, 1024 x 768 (or the set size) at scale 1 (or the set one).
HostScreen choose_host_screen(std::optional<Size> usable,
                              std::optional<Size> size_setting = std::nullopt,
                              std::optional<int> scale_setting = std::nullopt);

// DNK_SCALE's value: a whole number from 1 to 16, nothing otherwise.
std::optional<int> parse_scale(const char* text);

// The largest whole scale (at least 1) at which `screen` fits into `window`.
int fitting_scale(Size window, Size screen);

// Where the screen at `scale` is shown in `window`: centred, or at the top left edge when it
// is larger than the window.
Rect shown_rect(Size window, Size screen, int scale);

// The screen pixel under window position `p`; positions on the black around the screen go to
// its nearest edge pixel, as a pointer cannot leave a real screen.
Point screen_point(Point p, const Rect& shown, int scale);

} // namespace platform::backend
