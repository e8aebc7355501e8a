#include "platform/ui/desktop_icons.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/paint.h"

#include <algorithm>

namespace platform::ui {

namespace {

constexpr int IconSlotWidth = 76;
constexpr int IconTitleTop = 40; // below the picture, from the slot's top
constexpr unsigned IconTitleFlags = gfx::text::Center | gfx::text::WordBreak | gfx::text::NoPrefix;

gfx::Font icon_title_font() {
    gfx::Font f = menu_font();
    f.bold = false;
    f.color = gfx::colors::White;
    return f;
}

// The lines of a minimised form's title, as they stand under its icon.
std::vector<gfx::TextLine> icon_title_lines(const Form& f) {
    return gfx::layout_text(icon_title_font(), f.caption(), IconTitleFlags, IconSlotWidth);
}

// The height a minimised form's slot needs for its picture and every line of its title.
int icon_slot_height(const Form& f) {
    const int lines = static_cast<int>(icon_title_lines(f).size());
    return IconTitleTop + lines * gfx::font_metrics(icon_title_font()).height() + 2;
}

// A plain picture of a window, for a form without an icon of its own.
void draw_window_picture(gfx::Canvas& c, int x, int y) {
    c.pen = {gfx::colors::Black};
    c.brush = {gfx::colors::White};
    c.rectangle(x + 2, y + 4, x + 30, y + 28);
    c.brush = {gfx::colors::Navy};
    c.rectangle(x + 2, y + 4, x + 30, y + 10);
}

// The active icon's title stands on the caption colours, as an active window's.
void draw_active_title_ground(gfx::Canvas& c, const Form& f, const Rect& title) {
    const auto lines = icon_title_lines(f);
    int w = 0;
    for (const auto& line : lines) w = std::max(w, gfx::text_width(c.font, line.text) + 4);
    w = std::min(w, title.width());
    const int h = gfx::font_metrics(c.font).height() * static_cast<int>(lines.size());
    const int left = title.left + (title.width() - w) / 2;
    c.brush = {gfx::sys_color(gfx::SysColor::ActiveCaption)};
    c.fill_rect({left, title.top, left + w, title.top + h});
    c.font.color = gfx::sys_color(gfx::SysColor::CaptionText);
}

} // namespace

void DesktopIcons::add(Form& f) {
    remove(f);
    forms_.push_back(&f);
}

void DesktopIcons::remove(const Form& f) {
    std::erase(forms_, &f);
}

Rect DesktopIcons::place(const Form& f, Size screen) const {
    const auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return {};
    // Rows from the bottom of the screen up, each as high as its highest title needs.
    const int per_row = std::max(1, screen.width / IconSlotWidth);
    const int i = static_cast<int>(it - forms_.begin());
    int bottom = screen.height - 4;
    for (int row = 0;; ++row) {
        int row_height = 0;
        const int first = row * per_row;
        const int last = std::min(static_cast<int>(forms_.size()), first + per_row);
        for (int k = first; k < last; ++k)
            row_height =
                std::max(row_height, icon_slot_height(*forms_[static_cast<std::size_t>(k)]));
        if (i < last)
            return Rect::from_size(4 + (i % per_row) * IconSlotWidth, bottom - row_height,
                                   IconSlotWidth, row_height);
        bottom -= row_height;
    }
}

void DesktopIcons::draw(gfx::Canvas& c, const Rect& part, Size screen, const Form* active) const {
    for (const Form* f : forms_) {
        if (!f->visible()) continue;
        const Rect slot = place(*f, screen);
        if (slot.intersect(part).empty()) continue;
        const int ix = slot.left + (slot.width() - 32) / 2, iy = slot.top + 4;
        if (f->icon.width() > 0)
            c.draw_surface(ix, iy, 32, 32, f->icon);
        else
            draw_window_picture(c, ix, iy);
        c.font = icon_title_font();
        const Rect title{slot.left, slot.top + IconTitleTop, slot.right, slot.bottom};
        if (f == active && !f->caption().empty()) draw_active_title_ground(c, *f, title);
        c.draw_text(title, f->caption(), IconTitleFlags);
    }
}

} // namespace platform::ui
