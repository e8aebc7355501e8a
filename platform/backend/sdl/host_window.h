#pragma once
// The host window's geometry, apart from SDL: which virtual screen and whole scale fill the
// host's usable area, where the scaled screen sits in a window of any size (centred, black
// around it), which virtual pixel a pointer position means, and which keys the host window
// keeps for itself (F11 and Alt+Enter switch full screen).

#include "platform/gfx/geometry.h"

#include <optional>

namespace platform::backend {

struct HostScreen {
    gfx::Size size;
    int scale = 1;
    friend bool operator==(const HostScreen&, const HostScreen&) = default;
};

// The screen and scale to start with. Of the usual screens (1024 x 768, 800 x 600, 640 x 480,
// or only `size_setting` when given) each at its largest fitting whole scale (or
// `scale_setting`), the one covering most of the usable area wins, the larger screen on a tie.
// Where none fits, the smallest at scale 1 (or the set scale); without a usable area, the first.
HostScreen choose_host_screen(std::optional<gfx::Size> usable,
                              std::optional<gfx::Size> size_setting = std::nullopt,
                              std::optional<int> scale_setting = std::nullopt);

// DNK_SCALE's value: a whole number from 1 to 16, nothing otherwise.
std::optional<int> parse_scale(const char* text);

// The largest whole scale (at least 1) at which `screen` fits into `window`.
int fitting_scale(gfx::Size window, gfx::Size screen);

// Where the screen at `scale` is shown in `window`: centred, or at the top left edge when it
// is larger than the window.
gfx::Rect shown_rect(gfx::Size window, gfx::Size screen, int scale);

// The screen pixel under window position `p`; positions on the black around the screen go to
// its nearest edge pixel, as a pointer cannot leave a real screen.
gfx::Point screen_point(gfx::Point p, const gfx::Rect& shown, int scale);

// The host window's own keys. Key codes are the desktop's (platform::ui::keys).
class FullScreenKeys {
  public:
    enum class Action { Pass, Swallow, Toggle };
    // For a key press or release with the shift state (platform::ui::shift flags) held.
    Action filter(bool down, int key, unsigned shift);

  private:
    bool swallow_alt_up_ = false;
    int held_ = 0; // the key of a toggle whose release is still to come
};

} // namespace platform::backend
