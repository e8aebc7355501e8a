#pragma once
// The window tree. Every control is a Window. A windowed one (forms, panels, buttons, edit
// fields) has its own place on the top-level surface that its device context clips to; a
// graphic control (paint boxes, labels, bevels, shapes, images) is not a window of its own: its
// parent paints it, and its mouse events come through the parent's hit test.
//
// Coordinates: `bounds` are in the parent's client coordinates (a top-level form's in screen
// coordinates); event positions are in the receiver's client coordinates.

#include "platform/base/geometry.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/color.h"
#include "platform/gfx/font.h"
#include "platform/host/display.h"
#include "platform/ui/keys.h"
#include "platform/ui/mnemonic.h"
#include "platform/ui/redraw_flags.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::ui {

using platform::Point;
using platform::Rect;
using platform::Size;
// What the display delivers, as the window system hands it on.
using host::Display;
using host::InputEvent;
using host::InputExhausted;
using host::MouseButton;

class Form;
class Window;

struct MouseEvent {
    int x = 0, y = 0; // receiver's client coordinates
    MouseButton button = MouseButton::Left;
    unsigned shift = 0;
    bool touch = false; // a finger's or a pen's, not a mouse's
    Point pos() const { return {x, y}; }
};

struct KeyEvent {
    int key = 0; // keys:: code; a handler may set it to 0 to swallow the key
    unsigned shift = 0;
};

// Modal results; 0 keeps a modal loop running.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

enum class CloseAction { None, Hide, Minimize };

using NotifyHandler = std::function<void(Window& sender)>;
using MouseHandler = std::function<void(Window& sender, const MouseEvent& e)>;
using KeyHandler = std::function<void(Window& sender, KeyEvent& e)>;
using KeyPressHandler = std::function<void(Window& sender, char32_t& ch)>;
using CloseHandler = std::function<void(Window& sender, CloseAction& action)>;

class Window : private gfx::DamageListener {
  public:
    enum class Kind { Windowed, Graphic };

    explicit Window(Kind kind = Kind::Windowed);
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // --- tree ---
    // Creates a child owned by this window, placed on top of its siblings.
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        adopt(std::move(child));
        return ref;
    }
    Window* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Window>>& children() const { return children_; }
    // The top-level window this one lives on (itself for a top-level one).
    Window& top_level();
    const Window& top_level() const;
    // The form this window belongs to, if its top level is a form.
    Form* parent_form();
    bool is_windowed() const { return kind_ == Kind::Windowed; }
    bool is_top_level() const { return parent_ == nullptr; }
    // The window's handle: stable for its life, usable to compare and to find it again.
    Window* handle() { return this; }

    std::string name; // the component's name, for tests and messages

    // --- place and size ---
    Rect bounds() const { return bounds_; }
    virtual void set_bounds(const Rect& r);
    void set_bounds(int left, int top, int width, int height) {
        set_bounds(Rect::from_size(left, top, width, height));
    }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    void set_left(int v) { set_bounds(v, top(), width(), height()); }
    void set_top(int v) { set_bounds(left(), v, width(), height()); }
    void set_width(int v) { set_bounds(left(), top(), v, height()); }
    void set_height(int v) { set_bounds(left(), top(), width(), v); }

    // The client area in window coordinates (relative to the bounds' top-left).
    Rect client_area() const;
    // The client rectangle in client coordinates: (0, 0, client width, client height).
    Rect client_rect() const;
    int client_width() const { return client_rect().width(); }
    int client_height() const { return client_rect().height(); }
    virtual void set_client_width(int w);
    virtual void set_client_height(int h);

    Point client_to_screen(Point p) const;
    Point screen_to_client(Point p) const;
    // The client area's top-left on the top-level surface.
    Point client_origin_on_surface() const;

    // --- state ---
    bool visible() const { return visible_; }
    virtual void set_visible(bool v);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible with every ancestor.
    bool showing() const;
    bool enabled() const { return enabled_; }
    void set_enabled(bool e);
    // Enabled with every ancestor.
    bool effectively_enabled() const;

    const std::string& caption() const { return caption_; }
    void set_caption(std::string_view c);

    // Font and colour; a child with parent_font / parent_color follows its parent's.
    const gfx::Font& font() const { return font_; }
    void set_font(const gfx::Font& f);
    bool parent_font = true;
    gfx::Color color() const { return color_; }
    void set_color(gfx::Color c);
    bool parent_color = true;

    // Keyboard focus (windowed controls that can take it).
    bool focused() const;
    void set_focus();
    bool tab_stop = false;
    int tab_order = 0;
    // Whether a press of the mouse on the control gives it the focus.
    bool focus_on_click = true;

    // --- painting ---
    // Marks the whole client area (or a rectangle of it) for painting.
    void invalidate();
    void invalidate(const Rect& client);
    // Paints what is invalid now, in this window and its windowed children.
    void update();
    // Invalidate and update.
    void repaint();
    // The old RedrawWindow: RDW_INVALIDATE marks the window (RDW_FRAME with its frame),
    // RDW_ALLCHILDREN its children too, RDW_UPDATENOW paints everything marked before it returns.
    void redraw(unsigned flags);

    // A drawing context on the client area, clipped to it and to the parts not covered by
    // windowed children; usable outside paint events. Fresh pen, brush and font.
    gfx::Canvas device_context();
    // The control's canvas, keeping pen, brush and font between uses. During a paint event it
    // clips to what is being painted; at other times it is the device context's area.
    gfx::Canvas& canvas();

    // --- events the program binds ---
    NotifyHandler on_paint;
    NotifyHandler on_resize;
    NotifyHandler on_click;
    NotifyHandler on_dbl_click;
    MouseHandler on_mouse_down;
    MouseHandler on_mouse_move;
    MouseHandler on_mouse_up;
    KeyHandler on_key_down;
    KeyHandler on_key_up;
    KeyPressHandler on_key_press;
    NotifyHandler on_enter; // focus arrives
    NotifyHandler on_exit;  // focus leaves
    // After a paint of the client area with its graphic controls, with the client rectangle
    // it painted: what a program drew outside paint events goes back on top here.
    std::function<void(Window& sender, const Rect& painted)> on_painted;

    // Runs a handler; an exception that escapes it ends it and shows the standard error box.
    template <typename F, typename... Args>
    static void guarded(const F& handler, Args&&... args);

    // --- hooks the controls override ---
    // Roles for Enter and Esc in a form (the form's default and cancel buttons).
    virtual bool is_default_button() const { return false; }
    virtual bool is_cancel_button() const { return false; }
    // Presses the control as a click would.
    virtual void click();
    // Alt+letter (or the letter alone in a dialog) matched this control's caption; returns
    // whether the control acted on it.
    virtual bool mnemonic_pressed() { return false; }
    // Whether the control takes the keyboard focus (and Tab stops on it).
    virtual bool can_focus() const { return false; }

  protected:
    // Thickness of the non-client edge on each side (left, top, right, bottom).
    virtual Rect client_insets() const { return {}; }
    // Draws the non-client part; the canvas is in window coordinates, clipped to the window.
    virtual void paint_non_client(gfx::Canvas& c);
    // Draws the client area: by default the on_paint handler. The background has already been
    // filled with color() for windowed controls; graphic children are painted after it.
    virtual void paint(gfx::Canvas& c);
    // Whether the paint cycle fills the client area with color() before paint().
    virtual bool erases_background() const { return is_windowed(); }

    virtual void mouse_down(const MouseEvent& e);
    virtual void mouse_move(const MouseEvent& e);
    virtual void mouse_up(const MouseEvent& e);
    virtual void double_click(const MouseEvent& e);
    // Key events for the focused control; return true when the key is used up.
    virtual bool key_down(KeyEvent& e);
    virtual bool key_up(KeyEvent& e);
    // Typed text (UTF-8), one call per character.
    virtual bool text_input(char32_t ch);
    virtual void resized();
    virtual void focus_changed(bool has_focus);
    // Tab (forward) or Shift+Tab brought the focus here, after focus_changed.
    virtual void tab_entered([[maybe_unused]] bool forward) {}
    virtual void enabled_changed() { invalidate(); }
    virtual void caption_changed() { invalidate(); }
    virtual void font_changed() { invalidate(); }
    virtual void visibility_changed() {}
    // A child was added or removed.
    virtual void children_changed() {}

    // Marks the non-client part for painting.
    void invalidate_frame();
    // The surface of the top level (nullptr before a top level has one).
    virtual gfx::Surface* surface();
    // Sizes a top level's surface to its bounds.
    void fit_surface();
    // Whether a mouse press outside this window's bounds should still reach it (capture).
    bool pressed() const { return pressed_; }

  private:
    friend class Screen;
    friend class Form;
    friend struct Painter;
    friend struct Dispatch;

    void adopt(std::unique_ptr<Window> child);
    // A canvas on the top level's surface that reports what it draws to the screen.
    gfx::Canvas make_canvas(const Rect& surface_clip) const;
    // A part of a top level's surface was drawn on.
    void damaged(const Rect& surface_rect) override;
    Point window_origin_on_surface() const;
    // The parts of the window and of its client area visible on the surface (surface
    // coordinates), cut by every ancestor's client area.
    Rect visible_window_on_surface() const;
    Rect visible_client_on_surface() const;
    void invalidate_area(const Rect& client);
    // Frame and client of this window and of all its descendants.
    void invalidate_all_with_children();
    void propagate_font();
    void propagate_color();

    Kind kind_;
    Window* parent_ = nullptr;
    std::vector<std::unique_ptr<Window>> children_;
    Rect bounds_{};
    bool visible_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    std::string caption_;
    gfx::Font font_;
    gfx::Color color_ = gfx::colors::BtnFace;

    // Invalid part of the client area in client coordinates (empty: nothing to paint).
    Rect invalid_{};
    bool frame_invalid_ = false;
    bool in_paint_ = false;
    gfx::Canvas canvas_;
};

// Names and places a control as a form's design sets it; returns it for its other settings.
template <typename T>
T& place(T& control, std::string_view name, int left, int top, int width, int height) {
    control.name = std::string(name);
    control.set_bounds(left, top, width, height);
    return control;
}

// Shows the standard error box for an exception that escaped a handler.
void report_exception(std::exception_ptr e);

template <typename F, typename... Args>
void Window::guarded(const F& handler, Args&&... args) {
    if (!handler) return;
    try {
        handler(std::forward<Args>(args)...);
    } catch (...) {
        report_exception(std::current_exception());
    }
}

} // namespace platform::ui
