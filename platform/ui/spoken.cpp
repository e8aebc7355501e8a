#include "platform/ui/spoken.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/check_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"

namespace platform::ui {

namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// The text a control shows, if it is one that shows text to be read.
std::string shown_text(const Window& w) {
    if (const auto* l = dynamic_cast<const Label*>(&w))
        return trimmed(l->show_accel_char() ? gfx::without_prefixes(l->caption()) : l->caption());
    if (dynamic_cast<const Panel*>(&w) || dynamic_cast<const Edit*>(&w))
        return trimmed(w.caption());
    if (dynamic_cast<const CheckBox*>(&w)) return trimmed(gfx::without_prefixes(w.caption()));
    return {};
}

// Whether label `b` goes on with the lines of label `a`, as the lines of one paragraph do: below
// it in the same parent, at the same left edge, with little room between.
bool continues(const Window* a, const Window& b) {
    return a && dynamic_cast<const Label*>(&b) && a->parent() == b.parent() &&
           a->left() == b.left() && b.top() >= a->bounds().bottom &&
           4 * (b.top() - a->bounds().bottom) < a->height();
}

struct Reading {
    std::string text;
    const Window* last_label = nullptr;

    void add(const Window& w, const std::string& piece) {
        // A paragraph's lines, and a piece after a stop or a comma, follow with a blank; other
        // pieces are parted by a comma.
        const char last = text.empty() ? '.' : text.back();
        const bool blank = continues(last_label, w) ||
                           std::string_view(".,:;!?").find(last) != std::string_view::npos;
        text += blank ? " " : ", ";
        text += piece;
        last_label = dynamic_cast<const Label*>(&w) ? &w : nullptr;
    }
};

void collect(const Window& w, Reading& out) {
    for (const auto& c : w.children()) {
        if (!c->visible()) continue;
        const std::string text = shown_text(*c);
        if (!text.empty()) out.add(*c, text);
        collect(*c, out);
    }
}

} // namespace

std::string spoken_text(const Form& f) {
    Reading reading;
    reading.text = trimmed(f.caption());
    // The caption reads as the heading of what follows.
    if (!reading.text.empty() &&
        std::string_view(".:!?").find(reading.text.back()) == std::string_view::npos)
        reading.text += ':';
    collect(f, reading);
    return trimmed(reading.text);
}

} // namespace platform::ui
