#pragma once
// Menu mode: a selected item on a form's menu bar (or its system menu) and the open drop-down
// menu, driven by mouse and keyboard. An item's handler runs after the menu has closed.

#include "platform/gfx/surface.h"
#include "platform/ui/menu.h"

#include <utility>
#include <vector>

namespace platform::ui {

class Form;

class MenuTracker {
  public:
    // Bar position of the system menu.
    static constexpr int SystemMenu = -1;

    bool active() const { return form_ != nullptr; }
    Form* form() const { return form_; }
    // Selects bar item `index` (or SystemMenu); with `open` its drop-down opens.
    void start(Form& f, int index, bool open);
    // The system menu of a minimised form, above its icon.
    void start_icon(Form& f);
    // Leaves menu mode without running anything.
    void close();

    void mouse_down(Point p, int clicks);
    void mouse_move(Point p, bool button_held);
    void mouse_up(Point p);
    void key_down(int key);

    // The open drop-down on a part of the screen.
    void draw(gfx::Surface& frame, const Rect& part) const;
    bool open() const { return open_; }
    int bar_index() const { return bar_; }
    const MenuItem* popup_menu() const { return open_ ? menu_ : nullptr; }
    Rect popup_rect() const { return open_ ? popup_ : Rect{}; }
    int highlighted() const { return item_; }
    // Items of the open drop-down with their rectangles in screen coordinates.
    std::vector<std::pair<MenuItem*, Rect>> popup_items() const;

  private:
    std::vector<MenuBarSlot> bar_slots() const; // screen coordinates
    int bar_at(Point p) const;
    bool on_system_box(Point p) const;
    void select(int index, bool open);
    void open_popup();
    void highlight(int item);
    void step(int direction);
    void move_bar(int direction);
    void run(MenuItem& item);
    void render();
    void mark_bar(bool on);
    // Marks the screen where the open drop-down is shown.
    void touch_popup() const;

    Form* form_ = nullptr;
    int bar_ = SystemMenu;
    bool open_ = false;
    bool icon_ = false;
    int item_ = -1;
    MenuItem* menu_ = nullptr;
    Rect popup_{};
    gfx::Surface picture_;
};

} // namespace platform::ui
