#pragma once
// The help window: a modeless form showing one topic of a help file at a time, page by page,
// with buttons to page back and on (on through the following topics) and to close it.

#include "platform/help/help_file.h"
#include "platform/help/help_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace platform::help {

// The page being read, drawn on white.
class HelpView : public ui::Window {
  public:
    HelpView();
    void set_page(const Page* page);

  protected:
    void paint(gfx::Canvas& c) override;
    ui::Rect client_insets() const override;
    void paint_non_client(gfx::Canvas& c) override;

  private:
    const Page* page_ = nullptr;
};

class HelpWindow : public ui::Form {
  public:
    HelpWindow();

    // Shows the topic's first page; the file is kept for browsing. False when the file has
    // no topic of that number.
    bool show_topic(HelpFile file, long context);

    const HelpFile& file() const { return file_; }
    const Topic* topic() const;
    int page_index() const { return page_; }
    int page_count() const { return static_cast<int>(pages_.size()); }
    const Page& page() const { return pages_[static_cast<std::size_t>(page_)]; }

    void previous_page();
    void next_page();

    HelpView& view;
    ui::Button& back_button;
    ui::Button& next_button;
    ui::Label& page_label;
    ui::Button& close_button;

  private:
    void open_topic(std::size_t index, bool last_page);
    void refresh();

    HelpFile file_;
    std::size_t topic_ = 0;
    std::vector<Page> pages_;
    int page_ = 0;
};

} // namespace platform::help
