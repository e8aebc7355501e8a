// How a form's frame, caption and menu bar look, and its system menu.

#include "platform/texts/platform_texts.h"
#include "platform/ui/form.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/screen.h"

namespace platform::ui {

namespace {

using gfx::Canvas;
using gfx::Color;
using texts::Text;
namespace colors = gfx::colors;

Color sys(gfx::SysColor c) {
    return gfx::sys_color(c);
}

void fill(Canvas& c, const Rect& r, Color color) {
    c.brush = {color, gfx::BrushStyle::Solid};
    c.fill_rect(r);
}

void frame(Canvas& c, const Rect& r, Color color) {
    c.brush = {color, gfx::BrushStyle::Solid};
    c.frame_rect(r);
}

void hline(Canvas& c, int x0, int x1, int y, Color color) {
    // The right end is not covered: 0 to 4 fills pixels 0 to 3.
    fill(c, {x0, y, x1, y + 1}, color);
}

void vline(Canvas& c, int x, int y0, int y1, Color color) {
    fill(c, {x, y0, x + 1, y1}, color);
}

// A caption button: raised face with a triangle pointing up or down.
void caption_button(Canvas& c, const Rect& r, bool up, bool pressed) {
    fill(c, r, sys(gfx::SysColor::BtnFace));
    // Drawn one pixel outside r, which is why paint_caption ends its text at left - 1.
    vline(c, r.left - 1, r.top, r.bottom, sys(gfx::SysColor::WindowFrame));
    const Rect face = r;
    if (pressed) {
        c.bevel(face, sys(gfx::SysColor::BtnShadow), sys(gfx::SysColor::BtnFace), 1);
    } else {
        c.bevel(face, sys(gfx::SysColor::BtnHighlight), sys(gfx::SysColor::BtnShadow), 1);
        // A second bevel one pixel further in doubles the shadow at the bottom right; its other
        // sides have the face colour and do not show.
        c.bevel(face.inflate(-1, -1), sys(gfx::SysColor::BtnFace), sys(gfx::SysColor::BtnShadow),
                1);
    }
    const int off = pressed ? 1 : 0;
    const int cx = (r.left + r.right) / 2 + off, cy = (r.top + r.bottom) / 2 + off;
    for (int i = 0; i < 4; ++i) {
        // The rows are 7, 5, 3 and 1 pixels wide as i grows. Pointing up starts with the widest at
        // cy + 1 and climbs to cy - 2; pointing down runs the other way over the same four rows.
        const int y = up ? cy + 1 - i : cy - 2 + i;
        hline(c, cx - 3 + i, cx + 4 - i, y, sys(gfx::SysColor::BtnText));
    }
}

// The system-menu box: a bar like a space bar.
void system_box(Canvas& c, const Rect& r, bool selected) {
    fill(c, r, selected ? sys(gfx::SysColor::Highlight) : sys(gfx::SysColor::BtnFace));
    vline(c, r.right, r.top, r.bottom, sys(gfx::SysColor::WindowFrame));
    const int cy = (r.top + r.bottom) / 2;
    // Three rows high, so the black frame leaves one white row in the middle. For a box from 4 to
    // 23 the bar runs from 7 to 20.
    const Rect bar{r.left + 3, cy - 2, r.right - 3, cy + 1};
    fill(c, bar.offset(1, 1), sys(gfx::SysColor::BtnShadow));
    fill(c, bar, colors::White);
    frame(c, bar, colors::Black);
}

} // namespace

void Form::paint_non_client(gfx::Canvas& c) {
    const int w = width(), h = height(), f = frame_width();
    const Rect all{0, 0, w, h};
    const Color frame_color = sys(gfx::SysColor::WindowFrame);
    switch (border_style_) {
    case BorderStyle::None:
        break;
    case BorderStyle::Single:
        frame(c, all, frame_color);
        break;
    case BorderStyle::Sizeable: {
        // Paints over the whole window, so the caption and the menu bar must come after it.
        fill(c, all, sys(active_ ? gfx::SysColor::ActiveBorder : gfx::SysColor::InactiveBorder));
        frame(c, all, frame_color);
        // The inner line falls on the innermost pixel of the frame: with f at 4 it is inset by 3.
        frame(c, all.inflate(-(f - 1), -(f - 1)), frame_color);
        // The marks that show where a corner can be taken.
        const int corner = f + caption_height();
        // The corner is the same sum as in hit_test, and the two must change together. At width
        // 320 and corner 24 the marks stand at 24 and 295, just outside the reach of the corners.
        for (int x : {corner, w - corner - 1}) {
            vline(c, x, 0, f, frame_color);
            vline(c, x, h - f, h, frame_color);
        }
        for (int y : {corner, h - corner - 1}) {
            hline(c, 0, f, y, frame_color);
            hline(c, w - f, w, y, frame_color);
        }
        break;
    }
    case BorderStyle::Dialog:
        fill(c, all, sys(active_ ? gfx::SysColor::ActiveCaption : gfx::SysColor::InactiveCaption));
        frame(c, all, frame_color);
        frame(c, all.inflate(-(f - 1), -(f - 1)), frame_color);
        break;
    }
    if (caption_height() > 0) paint_caption(c);
    if (menu_) paint_menu_bar(c);
}

void Form::paint_caption(gfx::Canvas& c) {
    const Rect cap = caption_rect();
    const Color frame_color = sys(gfx::SysColor::WindowFrame);
    fill(c, {cap.left, cap.top, cap.right, cap.bottom - 1},
         sys(active_ ? gfx::SysColor::ActiveCaption : gfx::SysColor::InactiveCaption));
    hline(c, cap.left, cap.right, cap.bottom - 1, frame_color);
    Rect text = {cap.left, cap.top, cap.right, cap.bottom - 1};
    if (const Rect sb = system_box_rect(); !sb.empty()) {
        system_box(c, sb, system_box_selected_);
        text.left = sb.right + 1;
    }
    // The maximise box comes first because the minimise box lies to its left and must set the
    // final right end of the text. With boxes at 297 and 278, the end goes to 296 and then 277.
    if (const Rect mb = maximize_box_rect(); !mb.empty()) {
        caption_button(c, mb, true, pressed_box_ == 2);
        text.right = mb.left - 1;
    }
    if (const Rect mb = minimize_box_rect(); !mb.empty()) {
        caption_button(c, mb, false, pressed_box_ == 1);
        text.right = mb.left - 1;
    }
    gfx::CanvasState keep(c);
    // The font has to be set before text_extent measures the caption, or the choice between
    // centring and left alignment would rest on another font.
    c.font = menu_font();
    c.font.color = sys(active_ ? gfx::SysColor::CaptionText : gfx::SysColor::InactiveCaptionText);
    c.set_clip(text);
    // Centred while it fits; a longer caption starts at the left and is cut at the right.
    const unsigned align =
        c.text_extent(caption()).width > text.width() ? gfx::text::Left : gfx::text::Center;
    // NoPrefix keeps an "&" in the caption as a plain character; the menu bar leaves the flag out,
    // so there it marks the item's letter.
    c.draw_text(text, caption(),
                align | gfx::text::VCenter | gfx::text::SingleLine | gfx::text::NoPrefix);
}

void Form::paint_menu_bar(gfx::Canvas& c) {
    const Rect bar = menu_bar_rect();
    if (bar.empty()) return;
    fill(c, bar, sys(gfx::SysColor::Menu));
    hline(c, bar.left, bar.right, bar.bottom - 1, sys(gfx::SysColor::WindowFrame));
    gfx::CanvasState keep(c);
    // Spares the bottom row, so an item's highlight cannot cover the line just drawn.
    c.set_clip({bar.left, bar.top, bar.right, bar.bottom - 1});
    // The width equals the one menu_lines counts with, so the rows of slots match the height of
    // the bar.
    const auto slots = layout_menu_bar(*menu_, bar.width());
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Rect r = slots[i].rect.offset(bar.left, bar.top);
        const bool selected = static_cast<int>(i) == selected_bar_item_;
        c.font = menu_font();
        if (selected) {
            fill(c, r, sys(gfx::SysColor::Highlight));
            c.font.color = sys(gfx::SysColor::HighlightText);
        } else {
            c.font.color =
                sys(slots[i].item->enabled ? gfx::SysColor::MenuText : gfx::SysColor::GrayText);
        }
        c.draw_text(r, slots[i].item->caption,
                    gfx::text::Center | gfx::text::VCenter | gfx::text::SingleLine);
    }
}

void Form::build_system_menu() {
    system_menu_ = std::make_unique<MenuItem>();
    MenuItem& m = *system_menu_;
    const auto text = [](Text t) { return std::string(texts::get(t)); };
    // system_menu() finds the items by the last argument, the name, since the captions come from
    // the text table. A name changed here must change there too.
    m.add(
        text(Text::Restore), [this](MenuItem&) { set_window_state(WindowState::Normal); },
        "restore");
    m.add(
        text(Text::Move),
        [this](MenuItem&) { screen().tracking().begin_keyboard(*this, FrameTracker::Mode::Move); },
        "move");
    m.add(
        text(Text::Size),
        [this](MenuItem&) { screen().tracking().begin_keyboard(*this, FrameTracker::Mode::Size); },
        "size");
    m.add(
        text(Text::Minimise), [this](MenuItem&) { set_window_state(WindowState::Minimized); },
        "minimize");
    m.add(
        text(Text::Maximise), [this](MenuItem&) { set_window_state(WindowState::Maximized); },
        "maximize");
    m.add_separator();
    // Goes through close(), so a modal form ends with mrCancel unless it already has a result,
    // while for others the close handlers decide.
    m.add(
         text(Text::Close), [this](MenuItem&) { close(); }, "close")
        .shortcut_text = texts::get(Text::CloseShortcut);
}

MenuItem& Form::system_menu() {
    // The items are built once, but their flags are set again on each call, so fetch the menu anew
    // before showing it.
    if (!system_menu_) build_system_menu();
    const bool dialog = border_style_ == BorderStyle::Dialog;
    const bool normal = state_ == WindowState::Normal;
    for (const auto& item : system_menu_->items()) {
        if (item->name == "restore") {
            item->visible = !dialog;
            item->enabled = !normal;
        } else if (item->name == "move") {
            item->enabled = state_ != WindowState::Maximized;
        } else if (item->name == "size") {
            item->visible = !dialog;
            // Sizing needs both the normal state and a sizing border, whereas Move above stays
            // enabled on a minimised form.
            item->enabled = normal && border_style_ == BorderStyle::Sizeable;
        } else if (item->name == "minimize") {
            item->visible = !dialog && border_icons_.minimize;
            item->enabled = state_ != WindowState::Minimized;
        } else if (item->name == "maximize") {
            item->visible = !dialog && border_icons_.maximize;
            item->enabled = state_ != WindowState::Maximized;
        }
    }
    return *system_menu_;
}

} // namespace platform::ui
