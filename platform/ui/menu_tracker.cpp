/*
 * Runs menu mode as a small state machine. A non-null form_ means the mode is active, bar_ is the
 * selected bar position, open_ tells whether a drop-down shows, and item_ is its highlighted row.
 * Input handlers turn presses and keys into select, highlight, step or run; select clears the old
 * state, open_popup places the new menu and render paints it into picture_. draw only copies that
 * picture, so a new highlight shows only once render has run. popup_items supplies the row
 * rectangles for painting, hit testing and keyboard steps alike, so these cannot disagree.
 */
#include "platform/ui/menu_tracker.h"

#include "platform/gfx/canvas.h"
#include "platform/gfx/text_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int ItemHeight = 18;
constexpr int SeparatorHeight = 8;
constexpr int TextLeft = 16; // room for a check mark
constexpr int TextRight = 12;
constexpr int ShortcutGap = 24;

gfx::Color sys(gfx::SysColor c) {
    return gfx::sys_color(c);
}

// Measures the line that the layout returns, not the raw caption, so whatever the layout does to
// the string is reflected in the width. A caption that lays out to no lines counts as 0.
int caption_width(const std::string& text) {
    const gfx::Font f = menu_font();
    const auto lines = gfx::layout_text(f, text, gfx::text::SingleLine, 0);
    return lines.empty() ? 0 : gfx::text_width(f, lines.front().text);
}

// Row numbers such as item_ index this filtered list, not menu.items(): hiding an item moves every
// later row up by one. The pointers are borrowed; the menu keeps ownership.
std::vector<MenuItem*> visible_items(const MenuItem& menu) {
    std::vector<MenuItem*> out;
    for (const auto& item : menu.items())
        if (item->visible) out.push_back(item.get());
    return out;
}

// Captions and shortcuts are maximised separately, as two columns. With a widest caption of 50 and
// a widest shortcut of 30 the width is 2 + 16 + 50 + 24 + 30 + 12 = 134; two items and a separator
// are 2 + 18 + 8 + 18 = 46 high. The 2 is the one-pixel frame on both sides.
Size popup_size(const MenuItem& menu) {
    int text = 0, shortcut = 0, height = 2;
    for (MenuItem* item : visible_items(menu)) {
        height += item->is_separator() ? SeparatorHeight : ItemHeight;
        if (item->is_separator()) continue;
        text = std::max(text, caption_width(item->caption));
        if (!item->shortcut_text.empty())
            shortcut = std::max(shortcut, gfx::text_width(menu_font(), item->shortcut_text));
    }
    const int width = 2 + TextLeft + text + (shortcut ? ShortcutGap + shortcut : 0) + TextRight;
    return {std::max(width, 60), height};
}

} // namespace

std::vector<MenuBarSlot> MenuTracker::bar_slots() const {
    std::vector<MenuBarSlot> slots;
    // A form shown as an icon offers no bar, so hit tests and mnemonics find nothing there.
    if (!form_ || !form_->main_menu() || icon_) return slots;
    const Rect bar = form_->menu_bar_rect().offset(form_->left(), form_->top());
    slots = layout_menu_bar(*form_->main_menu(), bar.width());
    // The slots are laid out from the bar's own corner, so they still have to be moved to its
    // place on the screen.
    for (auto& s : slots) s.rect = s.rect.offset(bar.left, bar.top);
    return slots;
}

int MenuTracker::bar_at(Point p) const {
    const auto slots = bar_slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].rect.contains(p)) return static_cast<int>(i);
    // Not -1, which is SystemMenu and would read as a hit on the system box.
    return -2;
}

bool MenuTracker::on_system_box(Point p) const {
    if (!form_ || icon_) return false;
    return form_->system_box_rect().offset(form_->left(), form_->top()).contains(p);
}

std::vector<std::pair<MenuItem*, Rect>> MenuTracker::popup_items() const {
    std::vector<std::pair<MenuItem*, Rect>> out;
    if (!open_ || !menu_) return out;
    // Starts inside the frame and adds the same heights as popup_size, so the last row ends one
    // pixel above popup_.bottom. The two functions have to change together.
    int y = popup_.top + 1;
    for (MenuItem* item : visible_items(*menu_)) {
        const int h = item->is_separator() ? SeparatorHeight : ItemHeight;
        out.push_back({item, Rect{popup_.left + 1, y, popup_.right - 1, y + h}});
        y += h;
    }
    return out;
}

void MenuTracker::start(Form& f, int index, bool open) {
    // Has to come before form_ is replaced, since it clears the marks on the form that was tracked
    // until now.
    close();
    form_ = &f;
    icon_ = false;
    select(index, open);
}

void MenuTracker::start_icon(Form& f) {
    close();
    form_ = &f;
    icon_ = true;
    select(SystemMenu, true);
}

void MenuTracker::close() {
    if (!form_) return;
    // Both calls depend on the old state: mark_bar needs form_ and touch_popup needs open_, so
    // they precede the resets. bar_ keeps its last value.
    mark_bar(false);
    touch_popup();
    form_ = nullptr;
    open_ = false;
    menu_ = nullptr;
    item_ = -1;
    icon_ = false;
}

void MenuTracker::touch_popup() const {
    if (open_) screen().touch(popup_);
}

void MenuTracker::mark_bar(bool on) {
    if (!form_) return;
    // In the form's field -1 means that no bar item is selected; the system box has a flag of its
    // own. In icon mode neither is set.
    form_->selected_bar_item_ = on && bar_ >= 0 ? bar_ : -1;
    form_->system_box_selected_ = on && bar_ == SystemMenu && !icon_;
    form_->invalidate_frame();
}

void MenuTracker::select(int index, bool open) {
    mark_bar(false);
    // Must run while open_ is still true, or the area of the old drop-down would not be marked for
    // repainting.
    touch_popup();
    bar_ = index;
    open_ = false;
    item_ = -1;
    menu_ = nullptr;
    mark_bar(true);
    if (open) open_popup();
}

// May return with open_ still false, when bar_ has no slot or the bar item is a plain command.
// Callers that go on to highlight a row therefore test open_ again or rely on step doing nothing
// without rows.
void MenuTracker::open_popup() {
    MenuItem* menu = nullptr;
    Point at{};
    if (bar_ == SystemMenu) {
        menu = &form_->system_menu();
        if (icon_) {
            const Rect icon = screen().icon_rect(*form_);
            // The menu's bottom edge meets the top of the icon, so its height is needed before it
            // is placed.
            at = {icon.left, icon.top - popup_size(*menu).height};
        } else {
            const Rect box = form_->system_box_rect().offset(form_->left(), form_->top());
            at = {box.left, box.bottom};
        }
    } else {
        const auto slots = bar_slots();
        if (bar_ < 0 || bar_ >= static_cast<int>(slots.size())) return;
        menu = slots[static_cast<std::size_t>(bar_)].item;
        at = {slots[static_cast<std::size_t>(bar_)].rect.left,
              slots[static_cast<std::size_t>(bar_)].rect.bottom};
        // After run the tracker has left menu mode and form_ has been cleared, so nothing below
        // may follow this branch.
        if (menu->items().empty()) {
            // A bar item without a drop-down is a command of its own.
            if (menu->enabled) run(*menu);
            return;
        }
    }
    const Size size = popup_size(*menu);
    // Pulls the menu back from the right edge: on a screen 640 wide, a menu of 134 wanted at 600
    // opens at 506. The outer max keeps the left edge visible when the menu is wider than the
    // screen.
    at.x = std::max(0, std::min(at.x, screen().width() - size.width));
    // A menu that is too tall for the space below is moved up just far enough, which can put it
    // over the bar.
    if (at.y + size.height > screen().height()) at.y = std::max(0, screen().height() - size.height);
    menu_ = menu;
    popup_ = Rect::from_size(at.x, at.y, size.width, size.height);
    // render returns at once while open_ is false, so this has to be set before it.
    open_ = true;
    item_ = -1;
    render();
}

void MenuTracker::highlight(int item) {
    // Mouse moves within one row arrive here repeatedly; leaving early saves a full repaint of the
    // menu. An item of -1 means no highlight.
    if (item == item_) return;
    item_ = item;
    render();
}

// Moves the highlight past separators and wraps at both ends; disabled items are not skipped. With
// rows item, separator, item, item, going down from 0 tries (0 + 1 + 4) % 4 = 1, a separator, and
// then takes 2. Going up from 0 gives (0 - 1 + 4) % 4 = 3. Without a highlight, down begins at the
// first row and up at the last. At most n tries are made, so a menu of separators ends the loop.
void MenuTracker::step(int direction) {
    const auto items = popup_items();
    const int n = static_cast<int>(items.size());
    if (n == 0) return;
    int i = item_;
    for (int k = 0; k < n; ++k) {
        i = i < 0 ? (direction > 0 ? 0 : n - 1) : (i + direction + n) % n;
        if (!items[static_cast<std::size_t>(i)].first->is_separator()) return highlight(i);
    }
}

// Treats the system menu and the bar items as one ring, the system menu first. With a system box
// and three items places is -1, 0, 1, 2; going left from the system menu gives (0 - 1 + 4) % 4 =
// 3, which is bar item 2.
void MenuTracker::move_bar(int direction) {
    if (icon_) return;
    std::vector<int> places;
    if (!form_->system_box_rect().empty()) places.push_back(SystemMenu);
    const int n = static_cast<int>(bar_slots().size());
    for (int i = 0; i < n; ++i) places.push_back(i);
    if (places.empty()) return;
    const auto it = std::find(places.begin(), places.end(), bar_);
    const int cur = it == places.end() ? 0 : static_cast<int>(it - places.begin());
    const int count = static_cast<int>(places.size());
    // select resets open_, so the old value is kept to carry an open drop-down along the bar.
    const bool was_open = open_;
    select(places[static_cast<std::size_t>((cur + direction + count) % count)], was_open);
    // Does nothing if the new place opened no drop-down, because popup_items is then empty.
    if (was_open) step(1);
}

void MenuTracker::run(MenuItem& item) {
    // Comes first so that the handler finds the tracker idle and can start menu mode again. close
    // only drops the tracker's own pointers; the item itself belongs to the menu.
    close();
    item.click();
}

void MenuTracker::mouse_down(Point p, int clicks) {
    if (!form_) return;
    // Tested before the bar because the drop-down may lie over it. A press only highlights; the
    // item runs on release, in mouse_up.
    if (open_ && popup_.contains(p)) {
        const auto items = popup_items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].second.contains(p))
                highlight(items[i].first->is_separator() ? -1 : static_cast<int>(i));
        return;
    }
    if (const int b = bar_at(p); b >= 0) {
        if (open_ && b == bar_)
            close();
        else
            select(b, true);
        return;
    }
    if (on_system_box(p) || (icon_ && screen().icon_rect(*form_).contains(p))) {
        // close clears form_ and icon_, so both are copied before the double click restores the
        // icon or closes the form.
        Form* f = form_;
        if (clicks == 2) {
            const bool icon = icon_;
            close();
            if (icon)
                f->set_window_state(WindowState::Normal);
            else
                f->close();
        } else if (open_ && bar_ == SystemMenu) {
            close();
        } else {
            select(SystemMenu, true);
        }
        return;
    }
    // A press anywhere else ends menu mode.
    close();
}

void MenuTracker::mouse_move(Point p, bool held) {
    if (open_ && popup_.contains(p)) {
        const auto items = popup_items();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].second.contains(p))
                highlight(items[i].first->is_separator() ? -1 : static_cast<int>(i));
        return;
    }
    const int b = bar_at(p);
    // Once a drop-down is open, passing over another bar item is enough to switch to it; otherwise
    // the button must be held. With no form bar_at gives -2 and open_ is false, so the move has no
    // effect.
    if (b >= 0 && b != bar_ && (open_ || held))
        select(b, true);
    else if (open_ && held)
        highlight(-1);
}

void MenuTracker::mouse_up(Point p) {
    // Releasing on the bar after the press that opened the menu leaves it open, so both
    // click-click and press-drag-release work.
    if (!open_ || !popup_.contains(p)) return;
    for (const auto& [item, rect] : popup_items())
        if (rect.contains(p) && item->selectable()) return run(*item);
}

void MenuTracker::key_down(int key) {
    if (!form_) return;
    switch (key) {
    case keys::Left:
        return move_bar(-1);
    case keys::Right:
        return move_bar(1);
    case keys::Down:
    case keys::Up:
        if (!open_) {
            select(bar_, true);
            // select may have run a bar command instead of opening a menu, so open_ is tested
            // again.
            if (open_) step(key == keys::Down ? 1 : -1);
        } else {
            step(key == keys::Down ? 1 : -1);
        }
        return;
    case keys::Return:
        if (!open_) {
            select(bar_, true);
            if (open_) step(1);
        } else if (item_ >= 0) {
            // item_ indexes the visible rows, so it is looked up in popup_items and not in the
            // menu. Return on an item that is not selectable leaves the menu open.
            MenuItem* item = popup_items()[static_cast<std::size_t>(item_)].first;
            if (item->selectable()) run(*item);
        }
        return;
    case keys::Escape:
        // Escape works in two stages: the first closes the drop-down but keeps the bar item
        // selected, the second leaves menu mode. A menu above an icon has no bar to go back to and
        // closes at once.
        if (open_ && !icon_) {
            touch_popup();
            open_ = false;
            item_ = -1;
        } else {
            close();
        }
        return;
    case keys::Menu:
    case keys::F10:
        return close();
    default:
        break;
    }
    // An open drop-down takes the letter for itself, even when no row matches. The first matching
    // row ends the search whether or not it can be selected, so a later row with the same letter
    // is not reached.
    if (open_) {
        for (const auto& [item, rect] : popup_items())
            if (!item->is_separator() && mnemonic_matches(item->caption, key)) {
                if (item->selectable()) run(*item);
                return;
            }
        return;
    }
    const auto slots = bar_slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (mnemonic_matches(slots[i].item->caption, key)) {
            select(static_cast<int>(i), true);
            if (open_) step(1);
            return;
        }
}

void MenuTracker::render() {
    if (!open_) return;
    touch_popup();
    picture_ =
        gfx::Surface(popup_.width(), popup_.height(), gfx::to_pixel(sys(gfx::SysColor::Menu)));
    gfx::Canvas c(picture_);
    c.brush = {sys(gfx::SysColor::WindowFrame), gfx::BrushStyle::Solid};
    c.frame_rect(picture_.bounds());
    const auto items = popup_items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = *items[i].first;
        // Rows are in screen coordinates, while the picture has its origin at the corner of the
        // popup.
        const Rect r = items[i].second.offset(-popup_.left, -popup_.top);
        if (item.is_separator()) {
            c.brush.color = sys(gfx::SysColor::MenuText);
            const int y = (r.top + r.bottom) / 2;
            c.fill_rect({r.left, y, r.right, y + 1});
            continue;
        }
        c.font = menu_font();
        // A disabled item still gets the highlight bar, with grey text on it.
        if (static_cast<int>(i) == item_) {
            c.brush.color = sys(gfx::SysColor::Highlight);
            c.fill_rect(r);
            c.font.color =
                sys(item.enabled ? gfx::SysColor::HighlightText : gfx::SysColor::GrayText);
        } else {
            c.font.color = sys(item.enabled ? gfx::SysColor::MenuText : gfx::SysColor::GrayText);
        }
        if (item.checked) {
            const int x = r.left + 4, y = (r.top + r.bottom) / 2;
            c.brush.color = c.font.color;
            // Draws the check mark from strokes one pixel wide and two high: three columns going
            // down, then five going up. From x = 5 it fills columns 5 to 12, well within the
            // TextLeft margin.
            for (int k = 0; k < 3; ++k) c.fill_rect({x + k, y + k - 1, x + k + 1, y + k + 1});
            for (int k = 0; k < 5; ++k) c.fill_rect({x + 3 + k, y + 1 - k, x + 4 + k, y + 3 - k});
        }
        // Caption and shortcut share this rectangle, one from the left and one from the right; the
        // width from popup_size keeps them apart.
        const Rect text{r.left + TextLeft, r.top, r.right - TextRight, r.bottom};
        c.draw_text(text, item.caption, gfx::text::VCenter | gfx::text::SingleLine);
        if (!item.shortcut_text.empty())
            c.draw_text(text, item.shortcut_text,
                        gfx::text::Right | gfx::text::VCenter | gfx::text::SingleLine |
                            gfx::text::NoPrefix);
    }
}

void MenuTracker::draw(gfx::Surface& frame, const Rect& part) const {
    if (!open_ || picture_.width() == 0) return;
    gfx::blit(frame, {popup_.left, popup_.top}, picture_, picture_.bounds(), part);
}

} // namespace platform::ui
