/*
 * Keeps menus as a tree of owned items and lays the top level out as a bar. The line count comes
 * from the same layout that painting uses, so the space reserved and the slots drawn agree.
 */
#include "platform/ui/menu.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

namespace platform::ui {

MenuItem::MenuItem(std::string text, MenuHandler handler, std::string item_name)
    : caption(std::move(text)), name(std::move(item_name)), on_click(std::move(handler)) {}

MenuItem& MenuItem::add(std::string text, MenuHandler handler, std::string item_name) {
    auto item =
        std::make_unique<MenuItem>(std::move(text), std::move(handler), std::move(item_name));
    item->parent_ = this;
    items_.push_back(std::move(item));
    // The reference stays valid when more items are added, since the vector holds pointers and the
    // items themselves do not move.
    return *items_.back();
}

void MenuItem::click() {
    if (!on_click) return;
    try {
        on_click(*this);
    } catch (...) {
        report_exception(std::current_exception());
    }
}

// Does nothing while the menu belongs to no form.
void MainMenu::changed() {
    if (!form_) return;
    form_->invalidate_frame();
    form_->invalidate();
}

gfx::Font menu_font() {
    gfx::Font f;
    f.family = "System";
    f.height = 13;
    f.bold = true;
    f.color = gfx::colors::BtnText;
    return f;
}

int menu_bar_item_width(const MenuItem& item) {
    const gfx::Font f = menu_font();
    const auto lines = gfx::layout_text(f, item.caption, gfx::text::SingleLine, 0);
    const int text = lines.empty() ? 0 : gfx::text_width(f, lines.front().text);
    return text + 2 * MenuBarItemPadding;
}

std::vector<MenuBarSlot> layout_menu_bar(const MenuItem& menu, int width) {
    std::vector<MenuBarSlot> slots;
    int x = 0, line = 0;
    const int line_height = get_system_metrics(SM_CYMENU);
    for (const auto& item : menu.items()) {
        if (!item->visible) continue;
        const int w = menu_bar_item_width(*item);
        if (x > 0 && x + w > width) {
            x = 0;
            ++line;
        }
        slots.push_back({item.get(), Rect::from_size(x, line * line_height, w, line_height)});
        x += w;
    }
    return slots;
}

int menu_bar_lines(const MenuItem& menu, int width) {
    const auto slots = layout_menu_bar(menu, width);
    if (slots.empty()) return 0;
    // The last slot is on the lowest line; its top divided by the line height is a zero-based
    // index, hence the + 1.
    return slots.back().rect.top / get_system_metrics(SM_CYMENU) + 1;
}

} // namespace platform::ui
