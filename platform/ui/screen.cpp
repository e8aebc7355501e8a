/*
 * Keeps the top-level forms in one back-to-front list and derives from it who is active, who gets
 * input and what the picture shows. Forms and windows are held as plain pointers, so they must be
 * reported when they are hidden or go away. A form's surface is either its own pixels or a view
 * into the compositor's frame; each presentation first takes back the views that are no longer
 * allowed, then composes, then shares again.
 */
#include "platform/ui/screen.h"

#include "platform/ui/form.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/paint.h"

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {

Screen* current = nullptr;

// A window counts as inside itself; a null window is inside nothing.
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

void announce(std::string_view utf8) {
    if (!has_screen()) return;
    if (Display* d = screen().display()) d->announce(utf8);
}

// The room is never smaller than the screen on either axis: a size of 800x600 with a room of
// 1024x400 gives 1024x600. The callback given to the compositor makes every form copy its pixels
// off the frame.
Screen::Screen(Size size, Size room)
    : size_(size), room_{std::max(size.width, room.width), std::max(size.height, room.height)},
      menus_(std::make_unique<MenuTracker>()), tracking_(std::make_unique<FrameTracker>()),
      compositor_(room_, [this] { unshare_forms(true); }) {
    current = this;
}

Screen::~Screen() {
    // If a later screen has taken over as the current one, it stays so.
    if (current == this) current = nullptr;
}

Size Screen::shown_part() const {
    for (const Form* f : forms_)
        if (f->visible() && f->window_state() != WindowState::Minimized &&
            (f->bounds().right > size_.width || f->bounds().bottom > size_.height))
            return room_;
    return size_;
}

// --- forms ---

void Screen::add_form(Form* f) {
    forms_.push_back(f);
}

// The lists and pointers here would otherwise keep naming a form that is gone. An open menu or a
// running move or resize of that form ends as well.
void Screen::remove_form(Form* f) {
    std::erase(forms_, f);
    icons_.remove(*f);
    std::erase(modal_, f);
    if (active_ == f) active_ = nullptr;
    if (active_icon_ == f) active_icon_ = nullptr;
    if (menus_->form() == f) menus_->close();
    if (tracking_->form() == f) tracking_->cancel();
    forget(f);
    touch();
}

void Screen::forget(Window* w) {
    if (capture_ == w) capture_ = nullptr;
    if (focus_ == w) focus_ = nullptr;
    if (pressed_ == w) pressed_ = nullptr;
    if (hover_ == w) hover_ = nullptr;
}

// Unlike forget(), this also covers the window's descendants. Focus falls back to the form that
// holds the window, unless that form is itself the one hidden or is not showing.
void Screen::window_hidden(Window* w) {
    if (inside(capture_, w)) capture_ = nullptr;
    if (inside(pressed_, w)) pressed_ = nullptr;
    if (inside(hover_, w)) hover_ = nullptr;
    if (inside(focus_, w)) {
        Form* f = w->parent_form();
        set_focus(f && f != w && f->showing() ? f : nullptr);
    }
    if (menus_->form() && inside(menus_->form(), w)) menus_->close();
    if (tracking_->form() && inside(tracking_->form(), w)) tracking_->cancel();
}

void Screen::bring_to_front(Form& f) {
    // The old order is kept for comparison, so raising a form that is already in place marks
    // nothing as changed.
    const std::vector<Form*> before = forms_;
    std::erase(forms_, &f);
    forms_.push_back(&f);
    // Forms in modal loops stay above the others of their task.
    if (!f.modal() && !f.separate_task)
        for (Form* m : modal_) {
            // Re-adding the modal forms in stack order keeps the innermost on top: with A and then
            // B modal, raising F ends in F, A, B.
            if (m->separate_task) continue;
            std::erase(forms_, m);
            forms_.push_back(m);
        }
    // Only the raised form's place can show other pixels.
    if (forms_ != before) touch(f.bounds());
}

void Screen::form_shown(Form* f) {
    bring_to_front(*f);
    if (accepts_input(*f)) activate(f);
}

void Screen::form_minimised(Form* f, bool minimised) {
    icons_.remove(*f);
    const bool was_active_icon = active_icon_ == f;
    if (was_active_icon) active_icon_ = nullptr;
    // The active icon's window closed: the next window takes over.
    if (was_active_icon && !minimised && !f->visible()) activate_topmost(f);
    if (minimised) {
        icons_.add(*f);
        if (active_ == f) {
            activate_next(f);
            // The icon becomes active only if no other form could take over.
            if (!active_) active_icon_ = f;
        }
    }
    touch();
}

void Screen::push_modal(Form* f) {
    modal_.push_back(f);
}

void Screen::pop_modal(Form* f) {
    std::erase(modal_, f);
}

bool Screen::accepts_input(const Form& f) const {
    // Among the forms of its task, only the innermost modal one.
    for (auto it = modal_.rbegin(); it != modal_.rend(); ++it)
        if ((*it)->separate_task == f.separate_task) return *it == &f;
    return true;
}

Form* Screen::form_at(Point p) const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        const Form* f = *it;
        if (f->visible() && f->window_state() != WindowState::Minimized && f->bounds().contains(p))
            return const_cast<Form*>(f);
    }
    return nullptr;
}

// Null deactivates the current form without a successor; a hidden or minimised form is refused.
// The new form is recorded as active first, then the old one loses focus and active state, and
// only then is the new one raised and focused.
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
            // Remembers the focused control, so that the form gets it back when it is next
            // activated.
            if (focus_ != old) old->active_control_ = focus_;
            set_focus(nullptr);
        }
        old->set_active(false);
    }
    if (!f) return;
    bring_to_front(*f);
    Window* target = f->active_control_;
    // The remembered control may have been hidden, disabled or moved to another form since; then
    // the first in tab order takes the focus, or the form itself if it has none.
    if (!target || !target->showing() || !target->effectively_enabled() ||
        target->parent_form() != f) {
        const auto list = f->tab_list();
        target = list.empty() ? f : list.front();
    }
    set_focus(target);
    // Focus handlers run above and may have activated another form.
    if (active_ == f) f->set_active(true);
}

void Screen::activate_icon(Form& f) {
    if (f.window_state() != WindowState::Minimized || !f.visible()) return;
    activate(nullptr);
    active_icon_ = &f;
    touch();
}

void Screen::activate_next(Form* leaving) {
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
    if (pressed_) pressed_->pressed_ = false;
    pressed_ = nullptr;
}

void Screen::set_focus(Window* w) {
    if (w == focus_) return;
    Window* old = focus_;
    focus_ = w;
    if (old) old->focus_changed(false);
    // The window losing focus may move it again in its handler; then this one is not told that it
    // has it.
    if (w && focus_ == w) w->focus_changed(true);
}

// --- painting and presenting ---

void Screen::paint_all() {
    // Painting can make more windows invalid, so it repeats, but at most four times. If something
    // is still pending after that, the flag stays set for the next call.
    for (int pass = 0; pass < 4 && paint_pending_; ++pass) {
        paint_pending_ = false;
        // Works on a copy because painting may add or remove forms; one that has left the list
        // meanwhile is skipped.
        const std::vector<Form*> forms = forms_;
        for (Form* f : forms)
            if (std::find(forms_.begin(), forms_.end(), f) != forms_.end() && f->visible())
                paint_tree(*f);
    }
}

bool Screen::may_share(const Form& f) const {
    const gfx::Surface& frame = compositor_.bound_frame();
    if (frame.width() != room_.width || frame.height() != room_.height) return false;
    const auto shown = [](const Form* g) {
        return g->visible() && g->window_state() != WindowState::Minimized;
    };
    // The form must lie whole on the frame: if clipping changes its rectangle, part of it is
    // outside.
    const Rect b = f.bounds();
    if (!shown(&f) || b.empty() || b.intersect(frame.bounds()) != b) return false;
    if (!menus_->popup_rect().intersect(b).empty()) return false;
    if (tracking_->shows_outline() && !tracking_->outline().intersect(b).empty()) return false;
    const auto at = std::find(forms_.begin(), forms_.end(), &f);
    if (at == forms_.end()) return false;
    // Only forms later in the list lie above this one; those below do not matter.
    return std::none_of(at + 1, forms_.end(), [&](const Form* above) {
        return shown(above) && !above->bounds().intersect(b).empty();
    });
}

void Screen::unshare_forms(bool every) {
    for (Form* f : forms_)
        if (f->surface_.is_view() && (every || !may_share(*f)))
            f->surface_ = gfx::Surface(f->surface_);
}

void Screen::share_forms() {
    gfx::Surface& frame = compositor_.bound_frame();
    for (Form* f : forms_) {
        gfx::Surface& own = f->surface_;
        // A surface whose size does not match the form is left alone, since the view is made with
        // the form's size.
        if (own.is_view() || own.width() != f->width() || own.height() != f->height() ||
            own.width() == 0 || !may_share(*f))
            continue;
        // The pixels go onto the frame before the view replaces the surface that held them. The
        // view starts at the form's top left pixel and uses the frame's stride to reach the next
        // row.
        gfx::blit(frame, {f->left(), f->top()}, own, own.bounds(), frame.bounds());
        own = gfx::Surface::view(frame.row(f->top()) + f->left(), f->width(), f->height(),
                                 frame.stride());
    }
}

void Screen::compose_part(gfx::Surface& frame, const Rect& part) {
    std::vector<Rect> shared;
    for (const Form* f : forms_)
        if (f->surface_.is_view()) shared.push_back(f->bounds());
    // The places of sharing forms are cut out, because their current pixels are already there and
    // drawing the desktop or lower forms would overwrite them.
    for (const Rect& piece : subtract(part, shared)) compose_piece(frame, piece);
}

void Screen::compose_piece(gfx::Surface& frame, const Rect& part) {
    // What lies below the topmost window that covers the whole part is not drawn: an outline's
    // edge across a window costs one copy, not the desktop and every window under it.
    const auto shown = [](const Form* f) {
        return f->visible() && f->window_state() != WindowState::Minimized;
    };
    std::size_t first = 0;
    bool covered = false;
    // Goes from the front to the back and stops at the first form that covers the whole part. If
    // forms 0 to 4 exist and 3 covers it, only 3 and 4 are drawn; without such a form the desktop
    // and icons come first.
    for (std::size_t i = forms_.size(); i-- > 0 && !covered;) {
        covered = shown(forms_[i]) && forms_[i]->bounds().intersect(part) == part;
        if (covered) first = i;
    }
    if (!covered) {
        frame.fill(part, gfx::to_pixel(gfx::sys_color(gfx::SysColor::Background)));
        gfx::Canvas c(frame, {0, 0}, part);
        icons_.draw(c, part, size_, active_icon_);
    }
    for (std::size_t i = first; i < forms_.size(); ++i) {
        const Form* f = forms_[i];
        if (!shown(f) || f->surface_.is_view()) continue;
        gfx::blit(frame, {f->left(), f->top()}, f->surface_, f->surface_.bounds(), part);
    }
    menus_->draw(frame, part);
    tracking_->draw(frame, part);
}

const gfx::Surface& Screen::frame() {
    // Before anything is composed over a form that draws on the frame.
    unshare_forms(false);
    const gfx::Surface& f = compositor_.frame(display_, composer());
    share_forms();
    return f;
}

void Screen::present(bool now) {
    // Views must go before composing, or a menu or form now lying over one would be drawn into
    // that form's own pixels.
    unshare_forms(false);
    compositor_.present(display_, now, composer());
    share_forms();
}

} // namespace platform::ui
