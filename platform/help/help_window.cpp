#include "platform/help/help_window.h"

#include "platform/ui/control_style.h"
#include "platform/ui/screen.h"

namespace platform::help {

namespace {

constexpr int ClientWidth = 460;
constexpr int ClientHeight = 440;
constexpr int Margin = 8;
constexpr int ButtonTop = ClientHeight - Margin - 25;
constexpr int ViewPadding = 8; // between the view's border and its text

ui::Button& button(ui::Button& b, const char* name, const char* caption, int left, int width) {
    b.name = name;
    b.set_caption(caption);
    b.set_bounds(left, ButtonTop, width, 25);
    return b;
}

} // namespace

HelpView::HelpView() {
    parent_color = false;
    set_color(gfx::colors::White);
}

void HelpView::set_page(const Page* page) {
    page_ = page;
    invalidate();
}

ui::Rect HelpView::client_insets() const {
    return {2 + ViewPadding, 2 + ViewPadding, 2 + ViewPadding, 2 + ViewPadding};
}

void HelpView::paint_non_client(gfx::Canvas& c) {
    const ui::Rect all{0, 0, width(), height()};
    c.brush.color = gfx::colors::White;
    c.fill_rect(all);
    ui::draw_sunken_well(c, all);
}

void HelpView::paint(gfx::Canvas& c) {
    if (page_ == nullptr) return;
    for (const PlacedText& t : page_->items) {
        c.font = font_of(t.style);
        c.text_out(t.x, t.y, t.text);
    }
}

HelpWindow::HelpWindow()
    : view(add<HelpView>()), back_button(add<ui::Button>()), next_button(add<ui::Button>()),
      page_label(add<ui::Label>()), close_button(add<ui::Button>()) {
    name = "HelpWindow";
    hide();
    set_border_style(ui::BorderStyle::Single);
    set_border_icons({true, true, false});
    set_font({"MS Sans Serif", 13, true, false, false, gfx::colors::Black});
    set_client_width(ClientWidth);
    set_client_height(ClientHeight);

    view.name = "view";
    view.set_bounds(Margin, Margin, ClientWidth - 2 * Margin, ButtonTop - 2 * Margin);
    button(back_button, "back_button", "<< &Zurück", Margin, 90);
    button(next_button, "next_button", "&Weiter >>", Margin + 96, 90);
    page_label.name = "page_label";
    page_label.set_bounds(Margin + 192, ButtonTop + 6, 140, 16);
    page_label.set_alignment(ui::Alignment::Center);
    button(close_button, "close_button", "&Schließen", ClientWidth - Margin - 90, 90);
    close_button.set_cancel(true);

    back_button.on_click = [this](ui::Window&) { previous_page(); };
    next_button.on_click = [this](ui::Window&) { next_page(); };
    close_button.on_click = [this](ui::Window&) { close(); };

    // Centred on the screen the first time; afterwards where the reader left it.
    const int sw = ui::get_system_metrics(ui::SM_CXSCREEN);
    const int sh = ui::get_system_metrics(ui::SM_CYSCREEN);
    set_bounds(std::max(0, (sw - width()) / 2), std::max(0, (sh - height()) / 2), width(),
               height());
}

const Topic* HelpWindow::topic() const {
    return topic_ < file_.topics.size() ? &file_.topics[topic_] : nullptr;
}

bool HelpWindow::show_topic(HelpFile file, long context) {
    for (std::size_t i = 0; i < file.topics.size(); ++i) {
        if (file.topics[i].context != context) continue;
        file_ = std::move(file);
        set_caption("Hilfe: " + file_.title);
        open_topic(i, false);
        return true;
    }
    return false;
}

void HelpWindow::open_topic(std::size_t index, bool last_page) {
    topic_ = index;
    const ui::Rect area = view.client_rect();
    pages_ = layout_topic(file_.topics[index], area.width(), area.height());
    page_ = last_page ? page_count() - 1 : 0;
    refresh();
}

void HelpWindow::previous_page() {
    if (page_ > 0) {
        --page_;
        refresh();
    } else if (topic_ > 0) {
        open_topic(topic_ - 1, true);
    }
}

void HelpWindow::next_page() {
    if (page_ + 1 < page_count()) {
        ++page_;
        refresh();
    } else if (topic_ + 1 < file_.topics.size()) {
        open_topic(topic_ + 1, false);
    }
}

void HelpWindow::refresh() {
    view.set_page(&pages_[static_cast<std::size_t>(page_)]);
    back_button.set_enabled(page_ > 0 || topic_ > 0);
    next_button.set_enabled(page_ + 1 < page_count() || topic_ + 1 < file_.topics.size());
    page_label.set_caption("Seite " + std::to_string(page_ + 1) + " von " +
                           std::to_string(page_count()));
}

} // namespace platform::help
