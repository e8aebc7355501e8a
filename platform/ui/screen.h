#pragma once
// The virtual desktop: a screen of fixed size with the desktop background, top-level forms in
// z-order, minimised forms as icons, the open menu, activation, mouse capture and keyboard
// focus. It composes one picture that a display shows.

#include "platform/gfx/surface.h"
#include "platform/host/display.h"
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

// Screen metrics, by the desktop's GetSystemMetrics numbers.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CXBORDER = 5;
inline constexpr int SM_CYBORDER = 6;
inline constexpr int SM_CXDLGFRAME = 7;
inline constexpr int SM_CYDLGFRAME = 8;
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXSIZE = 30;
inline constexpr int SM_CYSIZE = 31;
inline constexpr int SM_CXFRAME = 32;
inline constexpr int SM_CYFRAME = 33;
inline constexpr int SM_CXMINTRACK = 34;
inline constexpr int SM_CYMINTRACK = 35;

// The metric's value on the running screen; 0 for an index it does not know.
int get_system_metrics(int index);

// The screen size that the platform setting DNK_SCREEN=WxH asks for, when set and sensible.
std::optional<Size> screen_setting();

class Screen {
  public:
    explicit Screen(Size size);
    ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }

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
    std::vector<Rect> pending_damage() const;
    void set_display(Display* d) { display_ = d; }
    Display* display() const { return display_; }
    // Counts the presents that showed changed pixels.
    int frames_presented() const { return frames_presented_; }

    // Paints every invalid window of every form.
    void paint_all();
    bool paint_pending_flag() const { return paint_pending_; }

    // Forms in modal loops, innermost last.
    const std::vector<Form*>& modal_stack() const { return modal_; }
    // Whether a form may take input now (no modal loop, or the innermost modal form).
    bool accepts_input(const Form& f) const;

    MenuTracker& menus() { return *menus_; }
    FrameTracker& tracking() { return *tracking_; }

    // The icon place of a minimised form (screen coordinates).
    Rect icon_rect(const Form& f) const;

    // Called by windows and forms.
    // Something may have changed anywhere on the picture.
    void touch() { dirty_ = full_damage_ = true; }
    // A part of the picture (screen coordinates) may have changed, as when a form's surface is
    // drawn on; presenting then recomposes and shows only such parts.
    void touch(const Rect& r);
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
    void compose_part(const Rect& part);
    void draw_desktop(const Rect& part);
    // Composes into the display's own pixels where it offers them.
    void bind_frame();

    Size size_;
    std::vector<Form*> forms_;
    std::vector<Form*> modal_;
    std::vector<Form*> icons_;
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
    gfx::Surface frame_;
    bool dirty_ = true; // damaged parts not yet composed
    bool full_damage_ = true;
    std::vector<Rect> damage_; // changed since the last present
    bool paint_pending_ = false;
    bool first_present_ = true;
    std::uint32_t last_present_ = 0;
    int frames_presented_ = 0;
};

bool has_screen();
// The running screen; throws std::logic_error before a display was started.
Screen& screen();
// Says a line (UTF-8) to the player's screen reader, where the display has one.
void announce(std::string_view utf8);

// The pixels of a surface as the display takes them.
host::Frame frame_of(gfx::Surface& s);

} // namespace platform::ui
