#include "platform/backend/sdl/host_window.h"

#include "platform/ui/window.h"

namespace platform::backend {

FullScreenKeys::Action FullScreenKeys::filter(bool down, int key, unsigned shift) {
    if (down) {
        // A held key repeats its press; it toggles once.
        if (held_ && key == held_) return Action::Swallow;
        const bool alt_enter = key == ui::keys::Return && (shift & ui::shift::Alt);
        if (key != ui::keys::F11 && !alt_enter) return Action::Pass;
        held_ = key;
        // Alt pressed and released alone would open the menu bar.
        if (alt_enter) swallow_alt_up_ = true;
        return Action::Toggle;
    }
    if (held_ && key == held_) {
        held_ = 0;
        return Action::Swallow;
    }
    if (key == ui::keys::Menu && swallow_alt_up_) {
        swallow_alt_up_ = false;
        return Action::Swallow;
    }
    return Action::Pass;
}

} // namespace platform::backend
