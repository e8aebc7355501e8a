/*
 * Holds one help file, the topic shown, its pages and the way back, and keeps the view and the
 * buttons in step with them. Links, contents, searches and paging beyond a topic's end go through
 * open, which records the topic being left, lays out the new one and calls refresh; paging inside
 * a topic only changes page_ and calls refresh. The view is given a pointer into pages_, so
 * refresh must follow every change of pages_ or page_.
 */
#include "platform/help/help_window.h"

#include "platform/help/help_search.h"
#include "platform/texts/platform_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/control_style.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace platform::help {

namespace {

using texts::Text;

constexpr int ClientWidth = 460;
constexpr int ClientHeight = 440;
constexpr int Margin = 8;
// The buttons stand on the bottom margin: 440 - 8 - 25 puts their top at 407.
constexpr int ButtonTop = ClientHeight - Margin - 25;

ui::Button& button(ui::Button& b, const char* name, Text caption, int left, int width) {
    b.name = name;
    b.set_caption(texts::get(caption));
    b.set_bounds(left, ButtonTop, width, 25);
    return b;
}

} // namespace

HelpWindow::HelpWindow()
    : view(add<HelpView>()), contents_button(add<ui::Button>()), search_button(add<ui::Button>()),
      history_button(add<ui::Button>()), back_button(add<ui::Button>()),
      next_button(add<ui::Button>()), page_label(add<ui::Label>()),
      close_button(add<ui::Button>()) {
    name = "HelpWindow";
    hide();
    // Read beside any dialog of the program, as a help of its own.
    separate_task = true;
    set_border_style(ui::BorderStyle::Single);
    set_border_icons({true, true, false});
    set_font({"MS Sans Serif", 13, true, false, false, gfx::colors::Black});
    set_client_width(ClientWidth);
    set_client_height(ClientHeight);

    view.name = "view";
    // The view is 444 wide and 391 high; it ends at 399, one margin above the buttons.
    view.set_bounds(Margin, Margin, ClientWidth - 2 * Margin, ButtonTop - 2 * Margin);
    button(contents_button, "contents_button", Text::HelpContents, Margin, 58);
    button(search_button, "search_button", Text::HelpSearch, Margin + 62, 58);
    button(history_button, "history_button", Text::HelpBack, Margin + 124, 58);
    ui::place(back_button, "back_button", Margin + 186, ButtonTop, 30, 25).set_caption("<<");
    ui::place(next_button, "next_button", Margin + 220, ButtonTop, 30, 25).set_caption(">>");
    page_label.name = "page_label";
    page_label.set_bounds(Margin + 252, ButtonTop + 6, 110, 16);
    page_label.set_alignment(ui::Alignment::Center);
    button(close_button, "close_button", Text::HelpClose, ClientWidth - Margin - 84, 84);
    close_button.set_cancel(true);

    view.on_link = [this](long context) { follow_link(context); };
    contents_button.on_click = [this](ui::Window&) { show_contents(); };
    search_button.on_click = [this](ui::Window&) { ask_and_search(); };
    history_button.on_click = [this](ui::Window&) { go_back(); };
    back_button.on_click = [this](ui::Window&) { previous_page(); };
    next_button.on_click = [this](ui::Window&) { next_page(); };
    close_button.on_click = [this](ui::Window&) { close(); };
    // The window sees the paging keys before its buttons do.
    key_preview = true;
    // The view has no links before a topic is opened and so cannot take the focus yet.
    set_active_control(&contents_button);

    // Centred on the screen the first time; afterwards where the reader left it.
    const int sw = ui::get_system_metrics(ui::SM_CXSCREEN);
    const int sh = ui::get_system_metrics(ui::SM_CYSCREEN);
    // On a screen smaller than the window the position is held at 0, so the top left corner stays
    // in sight.
    set_bounds(std::max(0, (sw - width()) / 2), std::max(0, (sh - height()) / 2), width(),
               height());
}

bool HelpWindow::show_topic(HelpFile file, long context) {
    const Topic* t = file.find(context);
    if (t == nullptr) return false;
    // Copied because t points into file, which is moved from before the topic is opened.
    Topic topic = *t;
    // Going back leads through the topics of one file only.
    const bool same_file = file == file_ && !pages_.empty();
    if (!same_file) history_.clear();
    file_ = std::move(file);
    set_caption(fill(texts::get(Text::HelpTitle), {file_.title}));
    open(std::move(topic), 0, same_file);
    focus_first_link();
    return true;
}

void HelpWindow::focus_first_link() {
    // Both branches of the conditional need a common pointer type, hence the cast.
    set_active_control(view.can_focus() ? static_cast<ui::Window*>(&view) : &contents_button);
}

// A search result has the context SearchContext, which no topic of a file has, so it yields the
// number of topics. The paging methods and refresh take that value to mean that there is no
// neighbour to go to.
std::size_t HelpWindow::index_of(const Topic& t) const {
    for (std::size_t i = 0; i < file_.topics.size(); ++i)
        if (file_.topics[i].context == t.context) return i;
    return file_.topics.size();
}

// The order matters: the history entry is made from shown_, query_ and page_ before they are
// overwritten. The topic comes by value, so callers can pass one that lies in file_ or a result
// just built.
void HelpWindow::open(Topic topic, int page, bool remember, std::string query) {
    if (remember) {
        history_.push_back({shown_.context, std::move(query_), page_});
        // The oldest entry drops off the front, while go_back takes the newest from the back.
        if (history_.size() > MaxHistory) history_.pop_front();
    }
    shown_ = std::move(topic);
    query_ = std::move(query);
    const ui::Rect area = view.client_rect();
    pages_ = layout_topic(shown_, area.width(), area.height());
    // layout_topic gives at least one page, so the range is valid. A page number that is too high
    // becomes the last page.
    page_ = std::clamp(page, 0, page_count() - 1);
    refresh();
}

void HelpWindow::follow_link(long context) {
    // A number the file does not have leaves the window and its history as they are.
    if (const Topic* t = file_.find(context)) open(*t, 0, true);
}

void HelpWindow::show_contents() {
    if (!file_.topics.empty()) follow_link(file_.topics.front().context);
}

void HelpWindow::search(std::string_view query) {
    open(search_topic(file_, query), 0, true, std::string(query));
    // The list of what was found opens on its first entry, which Enter shows.
    focus_first_link();
}

void HelpWindow::ask_and_search() {
    // The dialog is made on first use and then kept. Nothing here clears its field, so the text in
    // it is selected for typing to replace.
    if (search_dialog_ == nullptr) search_dialog_ = &ui::application().create_form<SearchDialog>();
    SearchDialog& d = *search_dialog_;
    d.set_bounds(left() + (width() - d.width()) / 2, top() + 60, d.width(), d.height());
    d.word.select_all();
    if (d.show_modal() == ui::mrOk) search(d.word.text());
}

void HelpWindow::go_back() {
    if (history_.empty()) return;
    Shown before = std::move(history_.back());
    // Removed before open runs, so that refresh counts only what is left and disables the button
    // after the last entry.
    history_.pop_back();
    if (before.context == SearchContext) {
        // A result is not stored but searched for again from its query. This stands in a statement
        // of its own because, as an argument beside the moved query, it could be evaluated after
        // the string was emptied.
        Topic found = search_topic(file_, before.query);
        open(std::move(found), before.page, false, std::move(before.query));
    } else if (const Topic* t = file_.find(before.context)) {
        // Passing false keeps the topic being left out of the history; otherwise going back twice
        // would return to it.
        open(*t, before.page, false);
    }
}

void HelpWindow::previous_page() {
    const std::size_t i = index_of(shown_);
    if (page_ > 0) {
        --page_;
        refresh();
    } else if (i > 0 && i < file_.topics.size()) {
        // The number lies far beyond the last page, and open clamps it: a topic of three pages
        // opens at index 2, so paging back reads on from the end of the previous topic.
        open(file_.topics[i - 1], 1 << 20, true);
    }
}

void HelpWindow::next_page() {
    const std::size_t i = index_of(shown_);
    if (page_ + 1 < page_count()) {
        ++page_;
        refresh();
    } else if (i + 1 < file_.topics.size()) {
        open(file_.topics[i + 1], 0, true);
    }
}

void HelpWindow::show_page(int index) {
    const int page = std::clamp(index, 0, page_count() - 1);
    // Without this, Down on the last page would draw and announce the same page again. Unlike
    // next_page, this method stays within the topic.
    if (page == page_) return;
    page_ = page;
    refresh();
}

bool HelpWindow::key_down(ui::KeyEvent& e) {
    if (Form::key_down(e)) return true;
    if (e.shift & (ui::shift::Alt | ui::shift::Ctrl | ui::shift::Shift)) return false;
    switch (e.key) {
    case ui::keys::Next:
    case ui::keys::Down:
        show_page(page_ + 1);
        return true;
    case ui::keys::Prior:
    case ui::keys::Up:
        show_page(page_ - 1);
        return true;
    case ui::keys::Home:
        show_page(0);
        return true;
    case ui::keys::End:
        show_page(page_count() - 1);
        return true;
    default:
        return false;
    }
}

bool HelpWindow::text_input(char32_t ch) {
    if (Form::text_input(ch)) return true;
    // Taken as a character rather than a key, so the keyboard layout does not matter. refresh has
    // set the button's state, so the character has the same limits as a click.
    if (ch == U'<' && back_button.enabled()) {
        previous_page();
        return true;
    }
    if (ch == U'>' && next_button.enabled()) {
        next_page();
        return true;
    }
    return false;
}

void HelpWindow::refresh() {
    const std::size_t i = index_of(shown_);
    const bool in_file = i < file_.topics.size();
    view.set_page(&pages_[static_cast<std::size_t>(page_)]);
    // On the first page of the file's first topic this is off, on its second page it is on. A
    // search result is not in the file, so only its own pages count.
    back_button.set_enabled(page_ > 0 || (in_file && i > 0));
    next_button.set_enabled(page_ + 1 < page_count() || (in_file && i + 1 < file_.topics.size()));
    history_button.set_enabled(!history_.empty());
    page_label.set_caption(fill(texts::get(Text::HelpPage),
                                {std::to_string(page_ + 1), std::to_string(page_count())}));
    // A screen reader reads the page as it is shown.
    ui::announce(text_of(page()) + " " + page_label.caption() + ".");
}

} // namespace platform::help
