#pragma once
// The help window: a modeless form showing one topic of a help file at a time, page by page.
// Its links lead to other topics; its buttons show the file's first topic, the topics found by
// a keyword, and the topic shown before; "<<" and ">>" page back and on (on through the
// following topics). By keys: Page Down and Down, Page Up and Up page through the topic, Home
// and End go to its first and last page, "<" and ">" are "<<" and ">>"; Tab walks the links
// first, then the buttons. It is a task of its own beside the program's dialogs.

#include "platform/help/help_file.h"
#include "platform/help/help_layout.h"
#include "platform/help/help_view.h"
#include "platform/help/search_dialog.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <deque>
#include <string>
#include <vector>

namespace platform::help {

class HelpWindow : public ui::Form {
  public:
    HelpWindow();

    // Shows the topic's first page; the file is kept for browsing. False when the file has
    // no topic of that number.
    bool show_topic(HelpFile file, long context);

    const HelpFile& file() const { return file_; }
    // The topic shown: one of the file's, or the one a search made (SearchContext).
    const Topic* topic() const { return &shown_; }
    int page_index() const { return page_; }
    int page_count() const { return static_cast<int>(pages_.size()); }
    const Page& page() const { return pages_[static_cast<std::size_t>(page_)]; }
    // How many topics go_back can go back through; the oldest are forgotten beyond this.
    static constexpr std::size_t MaxHistory = 64;
    std::size_t history_size() const { return history_.size(); }

    void previous_page();
    void next_page();
    // Shows the topic's page of that index, kept within the topic.
    void show_page(int index);
    // Shows the file's topic of that number, after the one shown now.
    void follow_link(long context);
    void show_contents();
    // Shows what a search for `query` finds.
    void search(std::string_view query);
    // Asks for a keyword and searches for it.
    void ask_and_search();
    // Back to the topic shown before, on the page it was left at.
    void go_back();

    HelpView& view;
    ui::Button& contents_button;
    ui::Button& search_button;
    ui::Button& history_button;
    ui::Button& back_button; // a page back
    ui::Button& next_button; // a page on
    ui::Label& page_label;
    ui::Button& close_button;

  protected:
    bool key_down(ui::KeyEvent& e) override;
    bool text_input(char32_t ch) override;

  private:
    // A topic shown before, by its number (or the search that made it), and its page.
    struct Shown {
        long context;
        std::string query;
        int page;
    };
    // The topic's place in the file's browse order, or the number of topics.
    std::size_t index_of(const Topic& t) const;
    // Shows the topic at the page; `query` is the search that made it, if one did.
    void open(Topic topic, int page, bool remember, std::string query = {});
    void refresh();
    // The keyboard's place in a topic just shown: its first link, else the contents button.
    void focus_first_link();

    HelpFile file_;
    Topic shown_;
    std::string query_; // the search that made the topic shown
    std::deque<Shown> history_;
    std::vector<Page> pages_;
    int page_ = 0;
    SearchDialog* search_dialog_ = nullptr;
};

} // namespace platform::help
