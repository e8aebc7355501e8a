#pragma once
// The help window's view of the page being read.

#include "platform/help/help_layout.h"
#include "platform/ui/window.h"

#include <functional>
#include <vector>

namespace platform::help {

// The page being read, drawn on white; a click on a link reports its topic. Tab and Shift+Tab
// walk its links (the one the keyboard is on in a focus rectangle) before they go on to the
// buttons, and Enter reports the topic of that one; the mouse leaves the focus where it is.
class HelpView : public ui::Window {
  public:
    HelpView();
    // A new page starts with its first link, if it has any.
    void set_page(const Page* page);
    // The link the keyboard is on, an index of links(); -1 when on none.
    int focused_link() const { return focused_link_; }
    const std::vector<PageLink>& links() const { return links_; }
    bool can_focus() const override { return !links_.empty(); }

    std::function<void(long context)> on_link;

  protected:
    void paint(gfx::Canvas& c) override;
    ui::Rect client_insets() const override;
    void paint_non_client(gfx::Canvas& c) override;
    void mouse_down(const ui::MouseEvent& e) override;
    bool key_down(ui::KeyEvent& e) override;
    void tab_entered(bool forward) override;

  private:
    void focus_link(int index);

    const Page* page_ = nullptr;
    std::vector<PageLink> links_;
    int focused_link_ = -1;
};

} // namespace platform::help
