#pragma once
// A top-level window: frame, caption with system menu and minimise/maximise boxes, the menu
// bar, its own pixel surface, activation, closing and modal display.

#include "platform/gfx/surface.h"
#include "platform/ui/menu.h"
#include "platform/ui/window.h"

#include <functional>
#include <memory>

namespace platform::ui {

enum class BorderStyle { None, Single, Sizeable, Dialog };
struct BorderIcons {
    bool system_menu = true;
    bool minimize = true;
    bool maximize = true;
};
enum class WindowState { Normal, Minimized, Maximized };

// Parts of a form for the mouse, in window coordinates.
enum class FrameHit {
    Nowhere,
    Client,
    Caption,
    SystemMenu,
    MinimizeBox,
    MaximizeBox,
    MenuBar,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

class Form : public Window {
  public:
    Form();
    ~Form() override;

    // --- frame ---
    BorderStyle border_style() const { return border_style_; }
    void set_border_style(BorderStyle s);
    BorderIcons border_icons() const { return border_icons_; }
    void set_border_icons(BorderIcons icons);
    WindowState window_state() const { return state_; }
    void set_window_state(WindowState s);
    // Width of the frame on each side, height of the caption.
    int frame_width() const;
    int caption_height() const;

    // The menu bar, made on first use; nullptr / 0 lines without one.
    MainMenu& menu();
    MainMenu* main_menu() const { return menu_.get(); }
    int menu_lines() const;
    // The bar's area in window coordinates (empty without a menu).
    Rect menu_bar_rect() const;
    Rect caption_rect() const;
    Rect system_box_rect() const;
    Rect minimize_box_rect() const;
    Rect maximize_box_rect() const;
    FrameHit hit_test(Point window_pos) const;
    // The system menu, its items enabled for the present state.
    MenuItem& system_menu();

    // The form's own pixels, frame included.
    const gfx::Surface& picture() const { return surface_; }
    // The picture of the minimised form (32 x 32); empty: a plain one.
    gfx::Surface icon;

    // --- lifecycle ---
    bool active() const;
    // Closes as the close box does: a modal form ends with mrCancel; the main form ends the
    // application.
    void close();
    // Shows the form and runs a nested loop until its modal result is set; other forms get
    // paint events but no input meanwhile. Returns the modal result.
    int show_modal();
    bool modal() const { return modal_; }
    int modal_result() const { return modal_result_; }
    void set_modal_result(int r) { modal_result_ = r; }
    Window* active_control() const { return active_control_; }
    void set_active_control(Window* w);
    // Moves the focus to the next (or previous) control that takes it.
    void select_next(bool forward);
    // The controls that take the focus, in tab order.
    std::vector<Window*> tab_list();
    // Enter, Esc, Tab and mnemonics as a dialog handles them; true when used up.
    bool dialog_key(const KeyEvent& e);
    bool dispatch_mnemonic(int key);
    // The form's own key handlers (on_key_down, on_key_up, on_key_press) see each key before
    // its focused control does; a key they swallow goes no further.
    bool key_preview = false;
    // The help topic that F1 asks the program for while the form is active.
    long help_context = 0;
    // The form belongs to a task of its own beside the program's, as the help engine's windows
    // did on the old desktop: a modal loop of one task keeps the input from the other task's
    // forms no more than its dialog stays above them.
    bool separate_task = false;

    void set_visible(bool v) override;
    void set_bounds(const Rect& r) override;
    using Window::set_bounds;
    // The place and size before minimising or maximising.
    Rect normal_bounds() const { return state_ == WindowState::Maximized ? normal_ : bounds(); }

    // Runs the creation handlers; Application::create_form calls it once the form is built.
    void create();

    NotifyHandler on_create;
    NotifyHandler on_activate;
    NotifyHandler on_deactivate;
    NotifyHandler on_show;
    NotifyHandler on_hide;
    CloseHandler on_close;
    std::function<void(Window& sender, bool& can_close)> on_close_query;

  protected:
    virtual void created();
    virtual void activated();
    virtual void deactivated();
    // Returns whether the form may close.
    virtual bool close_query();
    Rect client_insets() const override;
    void paint_non_client(gfx::Canvas& c) override;
    gfx::Surface* surface() override { return &surface_; }
    void caption_changed() override;

  private:
    friend class Application;
    friend class Screen;
    friend struct Dispatch;
    friend class MenuTracker;
    friend class FrameTracker;
    friend class MainMenu;
    void set_active(bool a);
    // Runs the close handlers; returns whether the form closed.
    bool do_close();
    void paint_caption(gfx::Canvas& c);
    void paint_menu_bar(gfx::Canvas& c);
    void build_system_menu();

    BorderStyle border_style_ = BorderStyle::Sizeable;
    BorderIcons border_icons_{};
    WindowState state_ = WindowState::Normal;
    Rect normal_{};
    std::unique_ptr<MainMenu> menu_;
    // The bar's line count for a width and the bar's items, so that making a device context
    // does not lay the bar out again.
    struct MenuLinesCache {
        int width = -1;
        std::size_t items = 0;
        int lines = 0;
    };
    mutable MenuLinesCache menu_lines_cache_;
    std::unique_ptr<MenuItem> system_menu_;
    int selected_bar_item_ = -1; // highlighted in menu mode
    bool system_box_selected_ = false;
    int pressed_box_ = 0; // 1 minimise, 2 maximise box shown pressed
    gfx::Surface surface_;
    bool active_ = false;
    bool modal_ = false;
    int modal_result_ = mrNone;
    Window* active_control_ = nullptr;
};

} // namespace platform::ui
