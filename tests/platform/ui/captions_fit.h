#pragma once
// Whether a form's words fit their places: every caption (of the form, its labels, buttons,
// check boxes and panels, at any depth) within the width its control draws it in, as the
// controls' paint code lays it out, and a word-wrapped label's lines within its height. (A
// single line may be taller than its control, as the forms have always drawn it: the
// control's edge clips the space below the letters.) And where on the form words are drawn,
// so that two languages' pictures of one form can be told to differ only there.

#include "platform/gfx/canvas.h"
#include "platform/ui/bit_button.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"

#include <string>
#include <vector>

namespace platform::ui::testing {

namespace detail {

inline Size text_size(const gfx::Font& font, std::string_view text, unsigned flags, int width) {
    gfx::Surface scratch(1, 1);
    gfx::Canvas m(scratch);
    m.font = font;
    return m.measure_text({0, 0, width, 1 << 20}, text, flags);
}

inline Size single_line(const gfx::Font& font, std::string_view text) {
    return text_size(font, text, gfx::text::SingleLine, 1 << 20);
}

// The room a control draws its caption in, and the size the caption takes there; false for a
// control that shows no caption.
inline bool caption_place(const Window& w, Size& needs, Size& has) {
    if (w.caption().empty()) return false;
    if (const auto* label = dynamic_cast<const Label*>(&w)) {
        const unsigned flags = label->text_flags();
        const bool wraps = flags & gfx::text::WordBreak;
        needs = text_size(w.font(), w.caption(), flags, wraps ? w.client_width() : 1 << 20);
        has = {w.client_width(), w.client_height()};
        return true;
    }
    if (const auto* check = dynamic_cast<const CheckBox*>(&w)) {
        needs = single_line(w.font(), w.caption());
        has = {w.client_width() - check->box_rect().right - 4, w.client_height()};
        return true;
    }
    if (const auto* button = dynamic_cast<const Button*>(&w)) {
        // Inside the outline, the default button's second outline and the bevels.
        has = {w.width() - 8, w.height() - 8};
        needs = single_line(w.font(), w.caption());
        const auto* bit = dynamic_cast<const BitButton*>(button);
        const gfx::Surface* glyph = bit ? bit->glyph() : nullptr;
        if (glyph && glyph->width() > 0) {
            const int gap = std::max(bit->spacing(), 0);
            if (bit->layout() == GlyphLayout::Left || bit->layout() == GlyphLayout::Right)
                needs.width += glyph->width() + gap;
            else
                needs.height += glyph->height() + gap;
        }
        return true;
    }
    if (const auto* panel = dynamic_cast<const Panel*>(&w)) {
        needs = single_line(w.font(), w.caption());
        has = {panel->inner_rect().width(), panel->inner_rect().height()};
        return true;
    }
    return false;
}

// Whether a caption of that size is cut in that room: too wide, or a wrapped label with more
// lines than show.
inline bool cut(const Window& w, Size needs, Size has) {
    if (needs.width > has.width) return true;
    const auto* label = dynamic_cast<const Label*>(&w);
    if (!label || !(label->text_flags() & gfx::text::WordBreak)) return false;
    const int line = single_line(w.font(), "Xg").height;
    return line > 0 && needs.height / line > std::max(1, has.height / line);
}

inline void collect_cuts(const Window& w, const std::string& form, std::vector<std::string>& out) {
    for (const auto& child : w.children()) {
        Size needs, has;
        if (child->visible() && caption_place(*child, needs, has) && cut(*child, needs, has))
            out.push_back(form + "." + child->name + " \"" + child->caption() + "\" needs " +
                          std::to_string(needs.width) + "x" + std::to_string(needs.height) +
                          ", has " + std::to_string(has.width) + "x" + std::to_string(has.height));
        collect_cuts(*child, form, out);
    }
}

// A window's rectangle in its form's own pixels, frame included.
inline Rect on_form(const Form& form, const Window& w) {
    const Point p = w.client_to_screen({0, 0});
    return Rect::from_size(p.x - form.left(), p.y - form.top(), w.width(), w.height());
}

inline void collect_word_areas(const Form& form, const Window& w, std::vector<Rect>& out) {
    for (const auto& child : w.children()) {
        Size needs, has;
        if (child->visible() && caption_place(*child, needs, has))
            out.push_back(on_form(form, *child));
        collect_word_areas(form, *child, out);
    }
}

} // namespace detail

// Each caption that its room cannot hold, as "Form.Control "caption" needs WxH, has wxh"; the
// form's own caption is measured against its caption bar between the boxes.
inline std::vector<std::string> cut_captions(const Form& form) {
    std::vector<std::string> out;
    if (form.caption_height() > 0 && !form.caption().empty()) {
        Rect room = form.caption_rect();
        if (const Rect sb = form.system_box_rect(); !sb.empty()) room.left = sb.right + 1;
        for (const Rect box : {form.maximize_box_rect(), form.minimize_box_rect()})
            if (!box.empty()) room.right = std::min(room.right, box.left - 1);
        const int needs = detail::single_line(menu_font(), form.caption()).width;
        if (needs > room.width())
            out.push_back(form.name + " caption \"" + form.caption() + "\" needs " +
                          std::to_string(needs) + ", has " + std::to_string(room.width()));
    }
    detail::collect_cuts(form, form.name, out);
    return out;
}

// Where the form draws words, in its own pixels: its caption bar, its menu bar and each
// control that shows a caption.
inline std::vector<Rect> word_areas(const Form& form) {
    std::vector<Rect> out{form.caption_rect(), form.menu_bar_rect()};
    detail::collect_word_areas(form, form, out);
    return out;
}

// The pixels in which two pictures of a form differ outside `areas`, as "x,y"; every pixel
// when their sizes differ.
inline std::vector<std::string> differences_outside(const gfx::Surface& a, const gfx::Surface& b,
                                                    const std::vector<Rect>& areas) {
    if (a.width() != b.width() || a.height() != b.height())
        return {"sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
                std::to_string(b.width()) + "x" + std::to_string(b.height())};
    std::vector<std::string> out;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) == b.at(x, y)) continue;
            bool inside = false;
            for (const Rect& r : areas) inside = inside || r.contains({x, y});
            if (!inside) out.push_back(std::to_string(x) + "," + std::to_string(y));
        }
    return out;
}

} // namespace platform::ui::testing
