/*
 * Tracks whether a control is held down by the mouse or the space bar and repaints it when that
 * changes. Mouse clicks are left to Window, while a space press clicks from here on release.
 */
#include "platform/ui/press_control.h"

namespace platform::ui {

void PressControl::mouse_down(const MouseEvent& e) {
    if (e.button == MouseButton::Left && effectively_enabled()) {
        set_focus();
        mouse_down_ = mouse_inside_ = true;
        invalidate();
    }
    Window::mouse_down(e);
}

void PressControl::mouse_move(const MouseEvent& e) {
    // mouse_down_ stays set when the pointer leaves, so coming back with the button held shows the
    // control pressed again.
    if (mouse_down_) {
        const bool inside = client_rect().contains(e.pos());
        if (inside != mouse_inside_) {
            mouse_inside_ = inside;
            invalidate();
        }
    }
    Window::mouse_move(e);
}

void PressControl::mouse_up(const MouseEvent& e) {
    if (e.button == MouseButton::Left && mouse_down_) {
        mouse_down_ = mouse_inside_ = false;
        invalidate();
    }
    // The window clicks when the press began on it and ends inside it.
    Window::mouse_up(e);
}

bool PressControl::key_down(KeyEvent& e) {
    if (e.key == keys::Space && !(e.shift & shift::Alt)) {
        // Key repeat sends further presses while space is held; only the first repaints.
        if (!space_down_) {
            space_down_ = true;
            invalidate();
        }
        return true;
    }
    return Window::key_down(e);
}

bool PressControl::key_up(KeyEvent& e) {
    if (e.key == keys::Space && space_down_) {
        // Reset before click, so the handler already finds the control released.
        space_down_ = false;
        invalidate();
        click();
        return true;
    }
    return Window::key_up(e);
}

void PressControl::focus_changed(bool has_focus) {
    // Losing the focus drops a space press without a click, as the later release then finds
    // space_down_ false.
    if (!has_focus) space_down_ = false;
    invalidate();
    Window::focus_changed(has_focus);
}

} // namespace platform::ui
