#pragma once
// The virtual desktop's window manager: a screen of fixed size with top-level forms in z-order,
// minimised forms as icons, the open menu, activation, mouse capture and keyboard focus. What
// lies where makes the picture that its compositor hands to a display. A form that lies whole
// on the screen with nothing over it keeps no pixels of its own: it draws straight onto the
// picture, and takes a copy of them back once something comes over it.

#include "platform/gfx/surface.h"
#include "platform/host/display.h"
#include "platform/ui/compositor.h"
#include "platform/ui/desktop_icons.h"
#include "platform/ui/metrics.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace platform::ui {

class Form;
class FrameTracker;
class MenuTracker;

class Screen {
  public:
    // A screen of `size`; its picture may hold `room` beyond it (right and below), where windows
    // too large for the screen can still be shown whole. The screen's metrics stay its own.
    explicit Screen(Size size, Size room = {});
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    // The picture's size: the screen and the room beside it.
    Size room() const { return room_; }
    // How much of the picture is to be shown, from its top left corner: the screen, or all of
    // the room while a window shown reaches past the screen's right or bottom edge.
    Size shown_part() const;

    // Top-level forms, back to front.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* active_form() const { return active_; }
    // The minimised form whose icon is active: the one clicked last, or the one minimised
    // when no window could take over; the keyboard acts on its window then.
    Form* active_icon() const { return active_icon_; }
    // Activates a shown form (brought to the front) and deactivates the one before.
    void activate(Form* f);
    // Makes a minimised form's icon the active one; no window is active then.
    void activate_icon(Form& f);
    void bring_to_front(Form& f);
    // The topmost shown, not minimised form at a screen point.
    Form* form_at(Point p) const;

    // Mouse capture: every mouse event goes to this window until released.
    Window* capture() const { return capture_; }
    void set_capture(Window* w) { capture_ = w; }
    // Also ends the hold of the window that took the last button press.
    void release_capture();
    // Keyboard focus; a form without a focusable control has the focus itself.
    Window* focus() const { return focus_; }
    void set_focus(Window* w);
    Point cursor_pos() const { return cursor_; }

    // Input from the display, dispatched to the windows.
    void handle(const InputEvent& e);

    // The picture: desktop, icons, forms in z-order, open menu, a moving or sizing outline.
    const gfx::Surface& frame();
    // Hands the changed parts of the picture to the display; unless `now`, at most every 15 ms.
    void present(bool now = true);
    // The parts that the next present will show (the whole screen after a change anywhere).
    std::vector<Rect> pending_damage() const { return compositor_.pending_damage(); }
    void set_display(Display* d) { display_ = d; }
    Display* display() const { return display_; }
    // Counts the presents that showed changed pixels.
    int frames_presented() const { return compositor_.frames_presented(); }
    // The display is about to let go of the pixels it lent for the picture (its window's
    // framebuffer): the forms that draw there take theirs back first.
    void frame_buffer_leaving() { compositor_.release_frame(); }

    // Paints every invalid window of every form.
    void paint_all();
    bool paint_pending_flag() const { return paint_pending_; }

    // Forms in modal loops, innermost last.
    const std::vector<Form*>& modal_stack() const { return modal_; }
    // Whether a form may take input now: no modal loop of its task runs, or it is that task's
    // innermost modal form.
    bool accepts_input(const Form& f) const;

    MenuTracker& menus() { return *menus_; }
    FrameTracker& tracking() { return *tracking_; }

    // The icon place of a minimised form (screen coordinates).
    Rect icon_rect(const Form& f) const { return icons_.place(f, size_); }

    // Called by windows and forms.
    // Something may have changed anywhere on the picture.
    void touch() { compositor_.touch(); }
    // A part of the picture (screen coordinates) may have changed, as when a form's surface is
    // drawn on; presenting then recomposes and shows only such parts.
    void touch(const Rect& r) { compositor_.touch(r); }
    void paint_pending() { paint_pending_ = true; }
    void forget(Window* w);
    void window_hidden(Window* w);
    void add_form(Form* f);
    void remove_form(Form* f);
    void form_shown(Form* f);
    void form_minimised(Form* f, bool minimised);
    void push_modal(Form* f);
    void pop_modal(Form* f);
    // Activates the topmost form that can be active, after the active one went.
    void activate_next(Form* leaving);

  private:
    friend struct Dispatch;
    // Activates the topmost form but `leaving` that can be active, or none.
    void activate_topmost(Form* leaving);
    // Draws a part of the picture: the desktop with its icons, the forms in z-order, what lies
    // above them; the forms that draw on the picture itself have their pixels there already.
    void compose_part(gfx::Surface& frame, const Rect& part);
    void compose_piece(gfx::Surface& frame, const Rect& piece);
    // Whether a form may draw straight onto the frame: shown whole on it, with no form, menu
    // or outline over it.
    bool may_share(const Form& f) const;
    // Forms that draw on the frame take their pixels back: every one, or those that may not
    // any longer.
    void unshare_forms(bool every);
    // Forms that may, and hold pixels of their own, put them on the frame and draw there.
    void share_forms();
    Compositor::ComposePart composer() {
        return [this](gfx::Surface& frame, const Rect& part) { compose_part(frame, part); };
    }

    Size size_;
    Size room_;
    std::vector<Form*> forms_;
    std::vector<Form*> modal_;
    DesktopIcons icons_;
    Form* active_ = nullptr;
    Form* active_icon_ = nullptr;
    Window* capture_ = nullptr;
    Window* focus_ = nullptr;
    Window* pressed_ = nullptr; // the window that got the last button press
    Window* hover_ = nullptr;
    Point cursor_{};
    unsigned buttons_ = 0; // shift::Left/Right/Middle held
    bool alt_alone_ = false;
    // The text of the key that is down was used up with the key; a key without a code of its
    // own types without a key-down, so the next key's release ends it.
    bool suppress_text_ = false;

    std::unique_ptr<MenuTracker> menus_;
    std::unique_ptr<FrameTracker> tracking_;
    Display* display_ = nullptr;
    Compositor compositor_;
    bool paint_pending_ = false;
};

bool has_screen();
// The running screen; throws std::logic_error before a display was started.
Screen& screen();
// Says a line (UTF-8) to the player's screen reader, where the display has one.
void announce(std::string_view utf8);

} // namespace platform::ui
