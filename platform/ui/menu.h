#pragma once
// Menus: the main menu of a form and its drop-down menus. A caption's "&" marks the letter that
// selects the item with the keyboard; the caption "-" is a separator line.

#include "platform/base/geometry.h"
#include "platform/gfx/font.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

using platform::Point;
using platform::Rect;
using platform::Size;

class Form;
class MenuItem;

using MenuHandler = std::function<void(MenuItem& sender)>;

class MenuItem {
  public:
    explicit MenuItem(std::string text = {}, MenuHandler handler = {}, std::string item_name = {});
    virtual ~MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // Appends an item (a drop-down entry, or a drop-down menu of the bar).
    MenuItem& add(std::string text, MenuHandler handler = {}, std::string item_name = {});
    MenuItem& add_separator(std::string item_name = {}) {
        return add("-", {}, std::move(item_name));
    }
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    MenuItem* parent() const { return parent_; }
    bool is_separator() const { return caption == "-"; }
    // Selectable: visible, enabled, not a separator.
    bool selectable() const { return visible && enabled && !is_separator(); }

    std::string caption;
    std::string name;
    std::string shortcut_text; // shown right-aligned, as "Alt+F4"
    bool enabled = true;
    bool visible = true;
    bool checked = false;
    MenuHandler on_click;

    // Runs on_click; an exception that escapes it shows the standard error box.
    virtual void click();

  private:
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

// The menu bar of a form: its items are the drop-down menus.
class MainMenu : public MenuItem {
  public:
    MainMenu() = default;
    // After changing captions or visibility: the bar is laid out and drawn again.
    void changed();

  private:
    friend class Form;
    Form* form_ = nullptr;
};

// Menu look: the menu font, the space on each side of a bar item, the height of a line.
gfx::Font menu_font();
inline constexpr int MenuBarItemPadding = 16;

struct MenuBarSlot {
    MenuItem* item = nullptr;
    Rect rect; // relative to the bar's top-left
};

// The bar laid out left to right in `width` pixels: an item that does not fit the rest of a
// line starts a new one (an item wider than the bar still takes a line of its own).
std::vector<MenuBarSlot> layout_menu_bar(const MenuItem& menu, int width);
// The number of lines the bar takes (at least 1 for a bar with items, 0 for none).
int menu_bar_lines(const MenuItem& menu, int width);
// Width of one bar item, text and padding.
int menu_bar_item_width(const MenuItem& item);

} // namespace platform::ui
