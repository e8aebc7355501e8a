/*
 * Draws one laid-out page and turns clicks and keys into calls of on_link. set_page keeps a
 * pointer to a page that the caller owns, and gathers its links once; focus drawing, Tab and Enter
 * work on that list, while the mouse tests the page's items directly. focused_link_ is an index
 * into links_, or -1 when the list is empty.
 */
#include "platform/help/help_view.h"

#include "platform/ui/control_style.h"
#include "platform/ui/form.h"

namespace platform::help {

namespace {

constexpr int ViewPadding = 8; // between the view's border and its text

} // namespace

HelpView::HelpView() {
    parent_color = false;
    set_color(gfx::colors::White);
    tab_stop = true;
    focus_on_click = false;
}

void HelpView::set_page(const Page* page) {
    page_ = page;
    links_ = page ? links_of(*page) : std::vector<PageLink>{};
    focused_link_ = links_.empty() ? -1 : 0;
    invalidate();
    // A page without links holds no focus: it goes on to the buttons.
    if (focused() && links_.empty())
        if (ui::Form* f = parent_form()) f->select_next(true);
}

void HelpView::focus_link(int index) {
    focused_link_ = index;
    invalidate();
}

// Each side gives up 2 pixels for the border and 8 for the padding, so the page's coordinates
// start 10 pixels inside the window.
ui::Rect HelpView::client_insets() const {
    return {2 + ViewPadding, 2 + ViewPadding, 2 + ViewPadding, 2 + ViewPadding};
}

// The white fill covers the padding as well as the text area; the border comes after it, or the
// fill would paint over it.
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
    if (!focused() || focused_link_ < 0) return;
    for (const ui::Rect& box : links_[static_cast<std::size_t>(focused_link_)].boxes)
        ui::draw_focus_rect(c, box.inflate(1, 1));
}

void HelpView::mouse_down(const ui::MouseEvent& e) {
    Window::mouse_down(e);
    if (page_ == nullptr || e.button != ui::MouseButton::Left) return;
    if (const auto link = link_at(*page_, e.x, e.y); link && on_link) on_link(*link);
}

// Past the last link (or before the first) Tab is the form's, which moves on to the buttons.
bool HelpView::key_down(ui::KeyEvent& e) {
    if (Window::key_down(e) || e.key == 0) return true;
    if (e.shift & (ui::shift::Alt | ui::shift::Ctrl)) return false;
    const int n = static_cast<int>(links_.size());
    if (e.key == ui::keys::Tab) {
        // With three links and the last one focused, Tab gives 3, and Shift+Tab on the first gives
        // -1; both are out of range, so false leaves the key to the form.
        const int next = focused_link_ + ((e.shift & ui::shift::Shift) ? -1 : 1);
        if (next < 0 || next >= n) return false;
        focus_link(next);
        return true;
    }
    if (e.key == ui::keys::Return && focused_link_ >= 0 && on_link) {
        on_link(links_[static_cast<std::size_t>(focused_link_)].context);
        return true;
    }
    return false;
}

// Entering backwards starts at the last link, so that Shift+Tab goes on through the links in
// reverse.
void HelpView::tab_entered(bool forward) {
    if (!links_.empty()) focus_link(forward ? 0 : static_cast<int>(links_.size()) - 1);
}

} // namespace platform::help
