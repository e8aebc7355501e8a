/*
 * Works out where the parts of a form's frame lie, moves the form between its window states,
 * shows, closes and hides it, and passes dialog keys to its controls. The geometry starts from the
 * border style and the system metrics, and client_insets, hit_test and the painting code share the
 * same frame width and caption height. Closing asks the handlers in do_close before it hides the
 * form. A modal form ends through modal_result_, which close, set_visible and dialog_key can set
 * to mrCancel.
 */
#include "platform/ui/form.h"

#include "platform/texts/platform_texts.h"
#include "platform/ui/application.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

namespace platform::ui {

Form::Form() {
    screen().add_form(this);
    // Set directly, since set_visible would run the hiding path and its handlers on a form still
    // being built.
    visible_ = false;
    Window::set_bounds(Rect::from_size(100, 100, 320, 240));
}

Form::~Form() {
    if (has_screen()) screen().remove_form(this);
}

// --- frame ---

void Form::set_border_style(BorderStyle s) {
    if (s == border_style_) return;
    // Measured before the style changes, because the insets follow the style. If the frame goes
    // from 4 to 1, a 320-wide form with 312 of client becomes 314 wide.
    const Rect client = client_rect();
    border_style_ = s;
    // Keep the client size, as the form designer does.
    const Rect in = client_insets();
    set_bounds(left(), top(), client.width() + in.left + in.right,
               client.height() + in.top + in.bottom);
    invalidate_all_with_children();
}

void Form::set_border_icons(BorderIcons icons) {
    border_icons_ = icons;
    invalidate_frame();
}

int Form::frame_width() const {
    switch (border_style_) {
    case BorderStyle::Sizeable:
        return get_system_metrics(SM_CXFRAME);
    case BorderStyle::Dialog:
        return get_system_metrics(SM_CXDLGFRAME);
    case BorderStyle::Single:
        return get_system_metrics(SM_CXBORDER);
    case BorderStyle::None:
        break;
    }
    return 0;
}

int Form::caption_height() const {
    return border_style_ == BorderStyle::None ? 0 : get_system_metrics(SM_CYCAPTION);
}

MainMenu& Form::menu() {
    if (!menu_) {
        // Asking for the menu creates it, so code that merely wants to know whether there is one
        // must use main_menu().
        menu_ = std::make_unique<MainMenu>();
        menu_->form_ = this;
        invalidate_all_with_children();
    }
    return *menu_;
}

namespace {

// What the bar's layout depends on besides the width: the items' captions and visibility.
std::size_t menu_bar_key(const MenuItem& menu) {
    std::size_t key = menu.items().size();
    // The order of the items counts, because each step multiplies what came before. The hash is
    // doubled to leave the lowest bit for visibility.
    for (const auto& item : menu.items())
        key = key * 131 + std::hash<std::string>{}(item->caption) * 2 + (item->visible ? 1 : 0);
    return key;
}

} // namespace

int Form::menu_lines() const {
    if (!menu_) return 0;
    const int w = width() - 2 * frame_width();
    const std::size_t key = menu_bar_key(*menu_);
    MenuLinesCache& c = menu_lines_cache_;
    if (c.width != w || c.items != key) c = {w, key, menu_bar_lines(*menu_, w)};
    return c.lines;
}

Rect Form::client_insets() const {
    const int f = frame_width();
    // Four distances from the window's edges, not a rectangle: frame 4, caption 20 and one menu
    // line of 19 give {4, 43, 4, 4}.
    return {f, f + caption_height() + menu_lines() * get_system_metrics(SM_CYMENU), f, f};
}

Rect Form::caption_rect() const {
    const int f = frame_width();
    return {f, f, width() - f, f + caption_height()};
}

Rect Form::menu_bar_rect() const {
    const int f = frame_width();
    const int top = f + caption_height();
    return {f, top, width() - f, top + menu_lines() * get_system_metrics(SM_CYMENU)};
}

Rect Form::system_box_rect() const {
    if (!border_icons_.system_menu || caption_height() == 0) return {};
    const int f = frame_width(), b = caption_height() - 1;
    return Rect::from_size(f, f, b, b);
}

Rect Form::maximize_box_rect() const {
    if (!border_icons_.maximize || caption_height() == 0 || border_style_ == BorderStyle::Dialog)
        return {};
    const int f = frame_width(), b = caption_height() - 1;
    return Rect::from_size(width() - f - b, f, b, b);
}

Rect Form::minimize_box_rect() const {
    if (!border_icons_.minimize || caption_height() == 0 || border_style_ == BorderStyle::Dialog)
        return {};
    const int f = frame_width(), b = caption_height() - 1;
    const Rect max = maximize_box_rect();
    // Without a maximise box this one takes its place at the edge. At width 320, frame 4 and
    // caption 20, b is 19 and the left side is 278 beside a maximise box, 297 alone.
    const int right = max.empty() ? width() - f : max.left;
    return Rect::from_size(right - b, f, b, b);
}

FrameHit Form::hit_test(Point p) const {
    if (!Rect::from_size(0, 0, width(), height()).contains(p)) return FrameHit::Nowhere;
    if (client_area().contains(p)) return FrameHit::Client;
    if (menu_bar_rect().contains(p)) return FrameHit::MenuBar;
    // The boxes lie inside the caption, so they must be tested before it.
    if (system_box_rect().contains(p)) return FrameHit::SystemMenu;
    if (minimize_box_rect().contains(p)) return FrameHit::MinimizeBox;
    if (maximize_box_rect().contains(p)) return FrameHit::MaximizeBox;
    if (caption_rect().contains(p)) return FrameHit::Caption;
    if (border_style_ != BorderStyle::Sizeable || state_ != WindowState::Normal)
        return FrameHit::Nowhere;
    // A corner reaches along both edges by the frame plus the caption height. With 4 and 20 that
    // is 24, so in a 320 by 240 form (2, 10) is TopLeft and (2, 100) is Left.
    const int f = frame_width(), corner = f + caption_height();
    const bool l = p.x < f, r = p.x >= width() - f, t = p.y < f, b = p.y >= height() - f;
    const bool near_top = p.y < corner, near_bottom = p.y >= height() - corner;
    const bool near_left = p.x < corner, near_right = p.x >= width() - corner;
    if ((l && near_top) || (t && near_left)) return FrameHit::TopLeft;
    if ((r && near_top) || (t && near_right)) return FrameHit::TopRight;
    if ((l && near_bottom) || (b && near_left)) return FrameHit::BottomLeft;
    if ((r && near_bottom) || (b && near_right)) return FrameHit::BottomRight;
    if (l) return FrameHit::Left;
    if (r) return FrameHit::Right;
    if (t) return FrameHit::Top;
    if (b) return FrameHit::Bottom;
    return FrameHit::Nowhere;
}

void Form::set_bounds(const Rect& r) {
    // A maximised form that is given other bounds becomes a normal one, and normal_ is then out of
    // use.
    if (state_ == WindowState::Maximized && r != bounds()) state_ = WindowState::Normal;
    Window::set_bounds(r);
}

void Form::caption_changed() {
    invalidate_frame();
    // A minimised form's caption is the title under its icon.
    if (state_ == WindowState::Minimized && has_screen()) screen().touch(screen().icon_rect(*this));
}

void Form::set_window_state(WindowState s) {
    if (s == state_) return;
    const WindowState old = state_;
    if (old == WindowState::Minimized) screen().form_minimised(this, false);
    if (s == WindowState::Maximized) {
        // Minimising leaves the bounds alone, so these are still the normal ones when the form
        // comes from its icon.
        normal_ = bounds();
        const int f = frame_width();
        // The frame is pushed off the screen: with a frame of 4 on 640 by 480 the form spans -4 to
        // 644 and -4 to 484.
        Window::set_bounds(Rect{-f, -f, screen().width() + f, screen().height() + f});
    } else if (old == WindowState::Maximized) {
        state_ = WindowState::Normal;
        // Runs for maximised to minimised too, so the icon later reopens at the normal size.
        Window::set_bounds(normal_);
    }
    state_ = s;
    if (s == WindowState::Minimized) {
        screen().form_minimised(this, true);
    } else {
        invalidate_all_with_children();
        if (visible()) screen().activate(this);
    }
    invalidate_frame();
}

// --- lifecycle ---

bool Form::active() const {
    return active_;
}

void Form::set_active(bool a) {
    if (a == active_) return;
    // Changed before the handlers run, so they see the new value from active().
    active_ = a;
    invalidate_frame();
    if (a)
        activated();
    else
        deactivated();
}

void Form::created() {
    guarded(on_create, *this);
}

void Form::activated() {
    guarded(on_activate, *this);
}

void Form::deactivated() {
    guarded(on_deactivate, *this);
}

void Form::create() {
    created();
}

void Form::set_visible(bool v) {
    if (v == visible()) {
        if (v && state_ != WindowState::Minimized) screen().form_shown(this);
        return;
    }
    // Hiding a modal form that has no result counts as cancelling, because show_modal's loop runs
    // until a result is set.
    if (!v && modal_ && modal_result_ == mrNone) modal_result_ = mrCancel;
    // A hidden form keeps no pixels: the dialogs made at start hold none until they are shown.
    if (v) fit_surface();
    Window::set_visible(v);
    if (!v) surface_ = gfx::Surface();
    if (v) {
        guarded(on_show, *this);
        screen().form_shown(this);
    } else {
        if (state_ == WindowState::Minimized) screen().form_minimised(this, false);
        guarded(on_hide, *this);
        // Tested after on_hide, so if the handler has already made another form active, this one
        // does not pass activation on.
        if (active_) screen().activate_next(this);
    }
}

bool Form::close_query() {
    bool can_close = true;
    guarded(on_close_query, *this, can_close);
    return can_close;
}

void Form::close() {
    if (modal_) {
        // A modal form is not hidden here: it just gets its result, and one already chosen is
        // kept.
        if (modal_result_ == mrNone) modal_result_ = mrCancel;
        return;
    }
    do_close();
}

bool Form::do_close() {
    if (!close_query()) return false;
    CloseAction action = CloseAction::Hide;
    guarded(on_close, *this, action);
    if (action == CloseAction::None) return false;
    if (action == CloseAction::Minimize) {
        set_window_state(WindowState::Minimized);
        return false;
    }
    if (!modal_ && has_application() && application().main_form() == this)
        application().terminate();
    // Cleared before hiding, or set_visible would take the hiding for a cancel when no result is
    // set. The main form test above needs the old value.
    modal_ = false;
    hide();
    return true;
}

int Form::show_modal() {
    if (visible() || modal_)
        throw std::logic_error(std::string(texts::get(texts::Text::VisibleWindowModal)));
    application().run_modal(*this);
    return modal_result_;
}

// --- focus ---

void Form::set_active_control(Window* w) {
    // Remembered even while the form is inactive. Passing null clears the memory but leaves the
    // focus where it is.
    active_control_ = w;
    if (active_ && w && w->showing() && w->effectively_enabled()) screen().set_focus(w);
}

namespace {

void collect_tab_stops(Window& w, std::vector<Window*>& out) {
    std::vector<Window*> kids;
    for (const auto& c : w.children())
        if (c->is_windowed() && c->visible() && c->enabled()) kids.push_back(c.get());
    // Orders are compared among siblings, and the stable sort keeps equal ones in child order: 2,
    // 0, 0 yields second, third, first.
    std::stable_sort(kids.begin(), kids.end(),
                     [](const Window* a, const Window* b) { return a->tab_order < b->tab_order; });
    for (Window* k : kids) {
        if (k->can_focus() && k->tab_stop) out.push_back(k);
        collect_tab_stops(*k, out);
    }
}

template <typename F>
bool any_descendant(Window& w, const F& f) {
    // Goes depth first and ends at the first control for which f returns true. A hidden or
    // disabled control cuts off its whole subtree.
    for (const auto& c : w.children()) {
        if (!c->visible() || !c->enabled()) continue;
        if (f(*c) || any_descendant(*c, f)) return true;
    }
    return false;
}

} // namespace

std::vector<Window*> Form::tab_list() {
    std::vector<Window*> out;
    collect_tab_stops(*this, out);
    return out;
}

void Form::select_next(bool forward) {
    const auto list = tab_list();
    if (list.empty()) return;
    const auto it = std::find(list.begin(), list.end(), screen().focus());
    std::size_t i = 0;
    if (it == list.end())
        i = forward ? 0 : list.size() - 1;
    else {
        const std::size_t cur = static_cast<std::size_t>(it - list.begin());
        // Going back adds the size before subtracting, since the index is unsigned: from 0 of 3,
        // (0 + 3 - 1) % 3 is 2.
        i = forward ? (cur + 1) % list.size() : (cur + list.size() - 1) % list.size();
    }
    list[i]->set_focus();
    if (list[i]->focused()) list[i]->tab_entered(forward);
}

bool Form::dialog_key(const KeyEvent& e) {
    if (e.shift & (shift::Alt | shift::Ctrl)) return false;
    switch (e.key) {
    case keys::Tab:
        select_next(!(e.shift & shift::Shift));
        return true;
    case keys::Return:
        return any_descendant(*this, [](Window& w) {
            if (!w.is_default_button()) return false;
            w.click();
            return true;
        });
    case keys::Escape:
        if (any_descendant(*this, [](Window& w) {
                if (!w.is_cancel_button()) return false;
                w.click();
                return true;
            }))
            return true;
        if (modal_) {
            modal_result_ = mrCancel;
            return true;
        }
        return false;
    default:
        return false;
    }
}

bool Form::dispatch_mnemonic(int key) {
    return any_descendant(*this, [key](Window& w) {
        // A control whose letter matches but that declines the press does not end the search; the
        // next match gets its turn.
        return mnemonic_matches(w.caption(), key) && w.mnemonic_pressed();
    });
}

} // namespace platform::ui
