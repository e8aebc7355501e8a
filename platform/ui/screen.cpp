/*
 * Keeps track of which form is active, which window has the focus, the capture and the last button
 * press, and builds the picture from the forms' surfaces. Changes reach the display in steps:
 * touch() collects damaged rectangles, frame() composes them into frame_, and present() hands
 * frame_ and the list of parts to the display. The form lists and window pointers are plain
 * pointers that own nothing, so remove_form(), forget() and window_hidden() have to clear them
 * when a window goes. Focus and activation call back into windows, so the new state is stored
 * first and checked again afterwards.
 */
#include "platform/ui/screen.h"

#include "platform/gfx/text_layout.h"
#include "platform/ui/form.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/paint.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace platform::ui {

namespace {

Screen* current = nullptr;

// True for the ancestor itself as well. A null `w` gives false, so callers pass capture_ or focus_
// without a check.
bool inside(const Window* w, const Window* ancestor) {
    for (; w; w = w->parent())
        if (w == ancestor) return true;
    return false;
}

} // namespace

bool has_screen() {
    return current != nullptr;
}

Screen& screen() {
    if (!current) throw std::logic_error("no display has been started");
    return *current;
}

// Does nothing without a screen or a display, so it can be called at any time.
void announce(std::string_view utf8) {
    if (!has_screen()) return;
    if (Display* d = screen().display()) d->announce(utf8);
}

int get_system_metrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return has_screen() ? screen().width() : 0;
    case SM_CYSCREEN:
        return has_screen() ? screen().height() : 0;
    case SM_CYCAPTION:
        return 20;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 4;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CYMENU:
        return 18;
    case SM_CXICON:
    case SM_CYICON:
        return 32;
    case SM_CXSIZE:
    case SM_CYSIZE:
        return 19;
    case SM_CXMINTRACK:
        return 100;
    case SM_CYMINTRACK:
        return 28;
    default:
        return 0;
    }
}

std::optional<Size> screen_setting() {
    const char* env = std::getenv("DNK_SCREEN");
    if (!env) return std::nullopt;
    int w = 0, h = 0;
    char x = 0, rest = 0;
    // `rest` catches anything after the height, so exactly three fields must match: "640x480"
    // gives 3 and passes, "640x480a" gives 4 and "640" gives 1, and both are refused.
    if (std::sscanf(env, "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') &&
        w >= 320 && h >= 200 && w <= 8192 && h <= 8192)
        return Size{w, h};
    return std::nullopt;
}

Screen::Screen(Size size)
    : size_(size), menus_(std::make_unique<MenuTracker>()),
      tracking_(std::make_unique<FrameTracker>()) {
    current = this;
}

Screen::~Screen() {
    // A screen built later has taken over `current`; destroying the older one must not clear it.
    if (current == this) current = nullptr;
}

// --- forms ---

void Screen::add_form(Form* f) {
    forms_.push_back(f);
}

void Screen::remove_form(Form* f) {
    std::erase(forms_, f);
    std::erase(icons_, f);
    std::erase(modal_, f);
    if (active_ == f) active_ = nullptr;
    if (active_icon_ == f) active_icon_ = nullptr;
    // Both trackers hold a pointer to the form they work on, so they have to let go before it
    // leaves.
    if (menus_->form() == f) menus_->close();
    if (tracking_->form() == f) tracking_->cancel();
    forget(f);
    touch();
}

// Clears only pointers to `w` itself, not to its children, and without telling any window.
// window_hidden() is the one that covers a whole subtree.
void Screen::forget(Window* w) {
    if (capture_ == w) capture_ = nullptr;
    if (focus_ == w) focus_ = nullptr;
    if (pressed_ == w) pressed_ = nullptr;
    if (hover_ == w) hover_ = nullptr;
}

void Screen::window_hidden(Window* w) {
    if (inside(capture_, w)) capture_ = nullptr;
    if (inside(pressed_, w)) pressed_ = nullptr;
    if (inside(hover_, w)) hover_ = nullptr;
    // The focus falls back to the form around a hidden control while that form still shows. If `w`
    // is the form itself, nothing keeps the focus. Going through set_focus() tells the old control
    // that it lost it.
    if (inside(focus_, w)) {
        Form* f = w->parent_form();
        set_focus(f && f != w && f->showing() ? f : nullptr);
    }
    if (menus_->form() && inside(menus_->form(), w)) menus_->close();
    if (tracking_->form() && inside(tracking_->form(), w)) tracking_->cancel();
}

void Screen::bring_to_front(Form& f) {
    // The old order is kept for comparison, so raising a form that is already in front redraws
    // nothing.
    const std::vector<Form*> before = forms_;
    std::erase(forms_, &f);
    forms_.push_back(&f);
    // Forms in modal loops stay above the others.
    for (Form* m : modal_) {
        // Re-adding them in stack order puts the innermost on top. With forms A, B, C and B modal,
        // raising A first gives B, C, A and then C, A, B.
        std::erase(forms_, m);
        forms_.push_back(m);
    }
    // Only the raised form's place can show other pixels.
    if (forms_ != before) touch(f.bounds());
}

// A form shown while another one runs a modal loop is placed in the order but not activated.
void Screen::form_shown(Form* f) {
    bring_to_front(*f);
    if (accepts_input(*f)) activate(f);
}

void Screen::form_minimised(Form* f, bool minimised) {
    // Removed first in either case, so minimising twice leaves one entry, at the end of the row.
    std::erase(icons_, f);
    const bool was_active_icon = active_icon_ == f;
    if (was_active_icon) active_icon_ = nullptr;
    // The active icon's window closed: the next window takes over.
    if (was_active_icon && !minimised && !f->visible()) activate_topmost(f);
    if (minimised) {
        icons_.push_back(f);
        if (active_ == f) {
            activate_next(f);
            // f becomes the active icon only if activate_next() found no other window to take
            // over.
            if (!active_) active_icon_ = f;
        }
    }
    touch();
}

void Screen::push_modal(Form* f) {
    modal_.push_back(f);
}

void Screen::pop_modal(Form* f) {
    // Erases by value and not just the last entry, so an outer form can leave while an inner one
    // stays.
    std::erase(modal_, f);
}

bool Screen::accepts_input(const Form& f) const {
    return modal_.empty() || modal_.back() == &f;
}

// Ignores modal loops; callers ask accepts_input() about the result.
Form* Screen::form_at(Point p) const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        const Form* f = *it;
        if (f->visible() && f->window_state() != WindowState::Minimized && f->bounds().contains(p))
            return const_cast<Form*>(f);
    }
    return nullptr;
}

// A null `f` leaves no form active. active_ changes before any window is told, so handlers that
// ask the screen already see the new form. The old form loses the focus first and its active state
// second; the new one is raised, given the focus and only then marked active.
void Screen::activate(Form* f) {
    if (f == active_) return;
    if (f && (!f->visible() || f->window_state() == WindowState::Minimized)) return;
    Form* old = active_;
    active_ = f;
    if (f && active_icon_) {
        active_icon_ = nullptr;
        touch();
    }
    if (menus_->active()) menus_->close();
    if (old) {
        if (inside(focus_, old)) {
            // Remembered so that the form gets its focus back on the same control next time. The
            // form itself is not recorded, as it is the fallback anyway.
            if (focus_ != old) old->active_control_ = focus_;
            set_focus(nullptr);
        }
        old->set_active(false);
    }
    if (!f) return;
    bring_to_front(*f);
    // The remembered control may have been hidden, disabled or moved to another form since. Then
    // the first control in tab order gets the focus, or the form itself if there is none.
    Window* target = f->active_control_;
    if (!target || !target->showing() || !target->effectively_enabled() ||
        target->parent_form() != f) {
        const auto list = f->tab_list();
        target = list.empty() ? f : list.front();
    }
    set_focus(target);
    // A focus handler may have activated another form by now; f must not be marked active then.
    if (active_ == f) f->set_active(true);
}

void Screen::activate_icon(Form& f) {
    if (f.window_state() != WindowState::Minimized || !f.visible()) return;
    activate(nullptr);
    active_icon_ = &f;
    touch();
}

void Screen::activate_next(Form* leaving) {
    // Closing or minimising a form in the background leaves the active one alone.
    if (active_ == leaving) activate_topmost(leaving);
}

void Screen::activate_topmost(Form* leaving) {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = *it;
        if (f != leaving && f->visible() && f->window_state() != WindowState::Minimized &&
            accepts_input(*f)) {
            activate(f);
            return;
        }
    }
    activate(nullptr);
}

void Screen::release_capture() {
    capture_ = nullptr;
    // The window's own flag and the screen's pointer are cleared together, so they cannot
    // disagree.
    if (pressed_) pressed_->pressed_ = false;
    pressed_ = nullptr;
}

// focus_ is set before the calls, so handlers see the new owner. If the losing window's handler
// moves the focus elsewhere, `w` is not told that it gained it.
void Screen::set_focus(Window* w) {
    if (w == focus_) return;
    Window* old = focus_;
    focus_ = w;
    if (old) old->focus_changed(false);
    if (w && focus_ == w) w->focus_changed(true);
}

namespace {

constexpr int IconSlotWidth = 76;
constexpr int IconTitleTop = 40; // below the picture, from the slot's top

gfx::Font icon_title_font() {
    gfx::Font f = menu_font();
    f.bold = false;
    f.color = gfx::colors::White;
    return f;
}

// Shared by measuring and drawing, so that the slot height fits the lines that are drawn.
constexpr unsigned IconTitleFlags = gfx::text::Center | gfx::text::WordBreak | gfx::text::NoPrefix;

// The lines of a minimised form's title, as they stand under its icon.
std::vector<gfx::TextLine> icon_title_lines(const Form& f) {
    return gfx::layout_text(icon_title_font(), f.caption(), IconTitleFlags, IconSlotWidth);
}

// The height a minimised form's slot needs for its picture and every line of its title.
int icon_slot_height(const Form& f) {
    const int lines = static_cast<int>(icon_title_lines(f).size());
    // For example, two lines in a font 16 pixels high need 40 + 32 + 2 = 74 pixels.
    return IconTitleTop + lines * gfx::font_metrics(icon_title_font()).height() + 2;
}

} // namespace

Rect Screen::icon_rect(const Form& f) const {
    const auto it = std::find(icons_.begin(), icons_.end(), &f);
    if (it == icons_.end()) return {};
    // Rows from the bottom of the screen up, each as high as its highest title needs.
    const int per_row = std::max(1, size_.width / IconSlotWidth);
    // On a screen 640 pixels wide a row holds 640 / 76 = 8 icons, so index 9 stands in the second
    // row, second column, with its left edge at 4 + 76 = 80.
    const int i = static_cast<int>(it - icons_.begin());
    int bottom = size_.height - 4;
    // Needs no end condition: i is below the number of icons, so some row reaches past it and
    // returns.
    for (int row = 0;; ++row) {
        int row_height = 0;
        const int first = row * per_row;
        const int last = std::min(static_cast<int>(icons_.size()), first + per_row);
        for (int k = first; k < last; ++k)
            row_height =
                std::max(row_height, icon_slot_height(*icons_[static_cast<std::size_t>(k)]));
        if (i < last)
            return Rect::from_size(4 + (i % per_row) * IconSlotWidth, bottom - row_height,
                                   IconSlotWidth, row_height);
        bottom -= row_height;
    }
}

// --- painting and presenting ---

void Screen::paint_all() {
    // Painting may invalidate more windows and set the flag again. Four passes bound that; if the
    // flag is still set then, the next call goes on.
    for (int pass = 0; pass < 4 && paint_pending_; ++pass) {
        paint_pending_ = false;
        // Paint code may add or remove forms, so the loop runs over a copy and skips those no
        // longer in forms_.
        const std::vector<Form*> forms = forms_;
        for (Form* f : forms)
            if (std::find(forms_.begin(), forms_.end(), f) != forms_.end() && f->visible())
                paint_tree(*f);
    }
}

void Screen::draw_desktop(const Rect& part) {
    frame_.fill(part, gfx::to_pixel(gfx::sys_color(gfx::SysColor::Background)));
    gfx::Canvas c(frame_, {0, 0}, part);
    for (const Form* f : icons_) {
        if (!f->visible()) continue;
        const Rect slot = icon_rect(*f);
        if (slot.intersect(part).empty()) continue;
        const int ix = slot.left + (slot.width() - 32) / 2, iy = slot.top + 4;
        if (f->icon.width() > 0) {
            c.draw_surface(ix, iy, 32, 32, f->icon);
        } else {
            // A plain picture of a window.
            c.pen = {gfx::colors::Black};
            c.brush = {gfx::colors::White};
            c.rectangle(ix + 2, iy + 4, ix + 30, iy + 28);
            c.brush = {gfx::colors::Navy};
            c.rectangle(ix + 2, iy + 4, ix + 30, iy + 10);
        }
        c.font = icon_title_font();
        const Rect title{slot.left, slot.top + IconTitleTop, slot.right, slot.bottom};
        if (f == active_icon_ && !f->caption().empty()) {
            // The active icon's title stands on the caption colours, as an active window's.
            const auto lines = icon_title_lines(*f);
            int w = 0;
            // The 4 extra pixels leave a margin beside the text. A widest line of 40 gives a band
            // of 44, which starts (76 - 44) / 2 = 16 from the slot's left edge.
            for (const auto& line : lines) w = std::max(w, gfx::text_width(c.font, line.text) + 4);
            w = std::min(w, title.width());
            const int h = gfx::font_metrics(c.font).height() * static_cast<int>(lines.size());
            const int left = title.left + (title.width() - w) / 2;
            c.brush = {gfx::sys_color(gfx::SysColor::ActiveCaption)};
            c.fill_rect({left, title.top, left + w, title.top + h});
            c.font.color = gfx::sys_color(gfx::SysColor::CaptionText);
        }
        c.draw_text(title, f->caption(), IconTitleFlags);
    }
}

namespace {

long long area(const Rect& r) {
    // Widened before the multiplication, so the product is not computed as an int.
    return static_cast<long long>(r.width()) * r.height();
}

} // namespace

void Screen::touch(const Rect& r) {
    // Changes outside the screen are cut off; one wholly outside leaves nothing to compose.
    Rect part = r.intersect(Rect{0, 0, size_.width, size_.height});
    if (part.empty()) return;
    dirty_ = true;
    if (full_damage_) return;
    // Parts that overlap or lie side by side become one where that shows no more pixels than
    // the two would; so the squares of a moving image, or the old and the new place of an
    // outline's edge, are shown together.
    for (std::size_t i = 0; i < damage_.size();) {
        const Rect& known = damage_[i];
        if (known.intersect(part) == part) return;
        const Rect both = known.unite(part);
        // Growing by one pixel lets rectangles that only share an edge count as meeting.
        const bool meet = !known.inflate(1, 1).intersect(part).empty();
        // Two 10x10 squares side by side unite to 200 pixels, as many as both, and merge. With one
        // of them 5 lower the union is 20x15 = 300, so they stay apart.
        if (meet && area(both) <= area(known) + area(part)) {
            part = both;
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown part may now meet entries already passed, so the search starts over. Each
            // merge shortens the list, so this ends. `known` refers into damage_ and must not be
            // read after the erase.
            i = 0;
            continue;
        }
        ++i;
    }
    damage_.push_back(part);
    // Beyond a few dozen parts, one rectangle around them costs less to track and show.
    if (damage_.size() > 32) {
        Rect all = damage_.front();
        for (const Rect& d : damage_) all = all.unite(d);
        damage_.assign(1, all);
    }
}

std::vector<Rect> Screen::pending_damage() const {
    if (full_damage_) return {Rect{0, 0, size_.width, size_.height}};
    return damage_;
}

void Screen::compose_part(const Rect& part) {
    // What lies below the topmost window that covers the whole part is not drawn: an outline's
    // edge across a window costs one copy, not the desktop and every window under it.
    const auto shown = [](const Form* f) {
        return f->visible() && f->window_state() != WindowState::Minimized;
    };
    std::size_t first = 0;
    bool covered = false;
    // Goes from the top down and stops at the first form that covers the part; drawing then starts
    // at that form and goes up.
    for (std::size_t i = forms_.size(); i-- > 0 && !covered;) {
        covered = shown(forms_[i]) && forms_[i]->bounds().intersect(part) == part;
        if (covered) first = i;
    }
    if (!covered) draw_desktop(part);
    for (std::size_t i = first; i < forms_.size(); ++i) {
        const Form* f = forms_[i];
        if (!shown(f)) continue;
        // Copies what the form has already painted on its own surface; no control paints here.
        gfx::blit(frame_, {f->left(), f->top()}, f->surface_, f->surface_.bounds(), part);
    }
    // Drawn last, so an open menu and a moving outline lie above every form.
    menus_->draw(frame_, part);
    tracking_->draw(frame_, part);
}

// Points frame_ at the display's buffer if that has exactly the screen's size, and otherwise at a
// surface of its own.
void Screen::bind_frame() {
    const host::Frame buffer = display_ ? display_->frame_buffer(size_) : host::Frame{};
    gfx::Surface target = buffer.pixels ? gfx::Surface::view(buffer.pixels, buffer.width,
                                                             buffer.height, buffer.stride)
                                        : gfx::Surface();
    const bool fits = target.width() == size_.width && target.height() == size_.height;
    // The first row's address tells whether this is still the buffer already in use.
    if (fits && target.row(0) == frame_.row(0)) return;
    // An own surface of the right width is kept. A view is not, because the display no longer
    // offers those pixels.
    if (!fits && frame_.width() == size_.width && !frame_.is_view()) return;
    // Another place to compose into holds none of the picture yet.
    frame_ = fits ? std::move(target) : gfx::Surface(size_.width, size_.height);
    touch();
}

const gfx::Surface& Screen::frame() {
    // Has to come before the dirty_ test, since a new buffer damages the whole picture.
    bind_frame();
    if (!dirty_) return frame_;
    for (const Rect& part : pending_damage()) compose_part(part);
    // damage_ stays as it is: the parts are composed now but not yet shown, and present() still
    // needs the list.
    dirty_ = false;
    return frame_;
}

void Screen::present(bool now) {
    if (!display_) return;
    // Not the tick counter: reading it runs the tick hook, which presents.
    const auto t =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count());
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFA to 4 is 10 ms.
    if (!now && !first_present_ && t - last_present_ < 15) return;
    if (!full_damage_ && damage_.empty()) return;
    // Composes before the list is copied, because binding a new buffer can turn the damage into
    // the whole screen.
    frame();
    const std::vector<Rect> changed = pending_damage();
    // Cleared before the display is called, so anything touched during that call counts for the
    // next present.
    damage_.clear();
    full_damage_ = false;
    last_present_ = t;
    first_present_ = false;
    ++frames_presented_;
    display_->present(frame_of(frame_), changed);
}

host::Frame frame_of(gfx::Surface& s) {
    // A surface without rows has no first row to point to, so it yields null pixels.
    return {s.height() ? s.row(0) : nullptr, s.width(), s.height(), s.stride()};
}

} // namespace platform::ui
