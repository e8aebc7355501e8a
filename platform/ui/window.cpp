/*
 * Implements the tree of windows: parents own their children, hand down font and colour, and place
 * them relative to their own client area. Changes are not drawn at once but gathered as invalid
 * areas in windowed controls, while graphic ones pass theirs up to the parent; the screen is then
 * told that painting is pending. All drawing goes to the surface of the top level, in coordinates
 * that start at its corner, and the damage is reported back to it for the screen. Input arrives
 * through virtual methods whose default is to run the matching event handler.
 */
#include "platform/ui/window.h"

#include "platform/ui/form.h"
#include "platform/ui/paint.h"
#include "platform/ui/screen.h"

#include <algorithm>

namespace platform::ui {

namespace {

// Gives a canvas something to refer to while there is no real surface. It is one object shared by
// all windows.
gfx::Surface& no_surface() {
    static gfx::Surface empty;
    return empty;
}

gfx::Font default_font() {
    gfx::Font f;
    f.set_points(8);
    return f;
}

} // namespace

Window::Window(Kind kind) : kind_(kind), font_(default_font()), canvas_(no_surface()) {
    canvas_.font = font_;
}

Window::~Window() {
    // The screen keeps plain pointers to windows, such as the focus, the capture and the pressed
    // one, so a dying window must report itself.
    if (has_screen()) screen().forget(this);
}

// Takes ownership; the child must not be null. It lands at the end of the list, where hit testing
// looks first.
void Window::adopt(std::unique_ptr<Window> child) {
    child->parent_ = this;
    if (child->parent_font) {
        child->font_ = font_;
        child->canvas_.font = font_;
        child->propagate_font();
    }
    if (child->parent_color) child->color_ = color_;
    // Taken before the move, after which child is empty.
    Window& c = *child;
    children_.push_back(std::move(child));
    children_changed();
    if (c.visible_) c.invalidate_all_with_children();
}

Window& Window::top_level() {
    Window* w = this;
    while (w->parent_) w = w->parent_;
    return *w;
}

const Window& Window::top_level() const {
    const Window* w = this;
    while (w->parent_) w = w->parent_;
    return *w;
}

Form* Window::parent_form() {
    return dynamic_cast<Form*>(&top_level());
}

gfx::Surface* Window::surface() {
    // The top level has no parent, so this version ends there with null instead of calling itself
    // again.
    return parent_ ? top_level().surface() : nullptr;
}

// --- place and size ---

void Window::set_bounds(const Rect& r) {
    const Rect old = bounds_;
    if (r == old) return;
    // A move from (0, 0, 100, 50) to (20, 0, 120, 50) keeps the width of 100 and is not a resize;
    // a top level then keeps its painted pixels and just touches both places on the screen.
    const bool sized = old.width() != r.width() || old.height() != r.height();
    // A top level that draws on the screen's picture takes its pixels along when it moves.
    if (!parent_ && (r.left != old.left || r.top != old.top))
        if (gfx::Surface* s = surface(); s && s->is_view()) *s = gfx::Surface(*s);
    // The parent repaints both the place left and the place taken. The child is invalidated
    // separately, because windowed children keep an invalid area of their own.
    if (parent_ && visible_) parent_->invalidate_area(old);
    bounds_ = r;
    if (parent_ && visible_) {
        parent_->invalidate_area(r);
        invalidate_all_with_children();
    } else if (!parent_ && sized) {
        // A top level's surface follows its size while it is shown (a hidden one holds none);
        // everything on it is painted afresh.
        if (visible_) fit_surface();
        invalidate_all_with_children();
    }
    // A child's move reaches the picture through the painting it causes.
    if (!parent_ && has_screen()) {
        screen().touch(old);
        screen().touch(r);
    }
    // Comes last, so that a resize handler sees the new bounds and a surface already fitted.
    if (sized) resized();
}

void Window::fit_surface() {
    if (gfx::Surface* s = surface())
        s->resize(std::max(0, bounds_.width()), std::max(0, bounds_.height()),
                  gfx::to_pixel(gfx::colors::BtnFace));
}

// The insets are margin widths held in a Rect, not coordinates. A window of 200 by 100 with insets
// 4, 23, 4, 4 has a client area of 192 by 73 at (4, 23). A window smaller than its margins gets an
// empty area, not a negative one.
Rect Window::client_area() const {
    const Rect in = client_insets();
    const int w = std::max(0, width() - in.left - in.right);
    const int h = std::max(0, height() - in.top - in.bottom);
    return Rect::from_size(in.left, in.top, w, h);
}

Rect Window::client_rect() const {
    const Rect a = client_area();
    return {0, 0, a.width(), a.height()};
}

// The reverse of client_area: with insets of 4 on both sides, a client width of 192 sets a width
// of 200.
void Window::set_client_width(int w) {
    const Rect in = client_insets();
    set_width(w + in.left + in.right);
}

void Window::set_client_height(int h) {
    const Rect in = client_insets();
    set_height(h + in.top + in.bottom);
}

// Climbs to the top level, whose corner is (0, 0) whatever its place on the screen. Bounds are
// relative to the parent's client area, so each level adds the parent's insets too.
Point Window::window_origin_on_surface() const {
    if (!parent_) return {0, 0};
    const Point p = parent_->client_origin_on_surface();
    return {p.x + bounds_.left, p.y + bounds_.top};
}

Point Window::client_origin_on_surface() const {
    const Point w = window_origin_on_surface();
    const Rect a = client_area();
    return {w.x + a.left, w.y + a.top};
}

// With the top level at (100, 50), insets of 4 and 23, and a borderless child at (10, 20), the
// child's (0, 0) becomes (114, 93).
Point Window::client_to_screen(Point p) const {
    const Window& top = top_level();
    const Point o = client_origin_on_surface();
    return {p.x + o.x + top.bounds_.left, p.y + o.y + top.bounds_.top};
}

Point Window::screen_to_client(Point p) const {
    const Point zero = client_to_screen({0, 0});
    return {p.x - zero.x, p.y - zero.y};
}

// Calls itself up the tree by way of visible_client_on_surface, clipping at each ancestor. This is
// geometry alone; hidden windows are not considered, so device_context asks showing() as well.
Rect Window::visible_window_on_surface() const {
    const Point o = window_origin_on_surface();
    const Rect own = Rect::from_size(o.x, o.y, width(), height());
    if (!parent_) return own;
    return own.intersect(parent_->visible_client_on_surface());
}

Rect Window::visible_client_on_surface() const {
    const Point o = client_origin_on_surface();
    const Rect own = Rect::from_size(o.x, o.y, client_width(), client_height());
    return own.intersect(visible_window_on_surface());
}

// --- state ---

void Window::set_visible(bool v) {
    if (v == visible_) return;
    if (!v && parent_) parent_->invalidate_area(bounds_);
    visible_ = v;
    if (v) invalidate_all_with_children();
    if (has_screen()) {
        // A child's pixels come and go with the painting that follows.
        if (!parent_) screen().touch(bounds_);
        if (!v) screen().window_hidden(this);
    }
    visibility_changed();
}

bool Window::showing() const {
    for (const Window* w = this; w; w = w->parent_)
        if (!w->visible_) return false;
    return true;
}

void Window::set_enabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    // Reported just as hiding is, since a disabled window can no longer take input either.
    if (!e && has_screen()) screen().window_hidden(this);
    enabled_changed();
}

bool Window::effectively_enabled() const {
    for (const Window* w = this; w; w = w->parent_)
        if (!w->enabled_) return false;
    return true;
}

void Window::set_caption(std::string_view c) {
    if (c == caption_) return;
    caption_ = std::string(c);
    caption_changed();
}

void Window::set_font(const gfx::Font& f) {
    // A font set directly ends the following of the parent's; set_color does the same for the
    // colour.
    parent_font = false;
    font_ = f;
    canvas_.font = f;
    propagate_font();
    font_changed();
}

void Window::propagate_font() {
    for (auto& c : children_) {
        // A child with its own font shields its whole subtree, as its descendants follow it and
        // not this window.
        if (!c->parent_font) continue;
        c->font_ = font_;
        c->canvas_.font = font_;
        c->propagate_font();
        c->font_changed();
    }
}

void Window::set_color(gfx::Color c) {
    parent_color = false;
    color_ = c;
    propagate_color();
    invalidate();
}

void Window::propagate_color() {
    for (auto& c : children_) {
        if (!c->parent_color) continue;
        c->color_ = color_;
        c->propagate_color();
        c->invalidate();
    }
}

bool Window::focused() const {
    return has_screen() && screen().focus() == this;
}

void Window::set_focus() {
    if (!has_screen()) return;
    if (Form* f = parent_form()) {
        // The form remembers the control even while it is hidden or inactive; the focus itself
        // moves here just when the form is already active.
        if (f != this) f->set_active_control(this);
        if (!f->active() && f->showing())
            screen().activate(f);
        else if (f->active())
            screen().set_focus(this);
    }
}

// --- painting ---

void Window::invalidate() {
    invalidate(client_rect());
}

void Window::invalidate(const Rect& client) {
    if (!is_windowed()) {
        if (!parent_) return;
        const Rect a = client_area();
        // A graphic control keeps no invalid area. With no insets and a place at (30, 40), its (0,
        // 0, 10, 10) becomes (30, 40, 40, 50) in the parent, and so on up to a windowed one.
        parent_->invalidate(client.offset(bounds_.left + a.left, bounds_.top + a.top));
        return;
    }
    const Rect r = client.intersect(client_rect());
    if (r.empty()) return;
    // A single rectangle holds everything invalid, so two distant corners also repaint what lies
    // between them. The test for empty keeps an unset rectangle from stretching the union.
    invalid_ = invalid_.empty() ? r : invalid_.unite(r);
    if (has_screen()) screen().paint_pending();
}

void Window::invalidate_area(const Rect& client) {
    invalidate(client);
}

void Window::invalidate_frame() {
    if (!is_windowed()) return;
    frame_invalid_ = true;
    if (has_screen()) screen().paint_pending();
}

void Window::invalidate_all_with_children() {
    if (is_windowed()) {
        invalidate_frame();
        invalidate();
    } else {
        invalidate();
    }
    for (auto& c : children_)
        if (c->visible_) c->invalidate_all_with_children();
}

void Window::update() {
    paint_tree(*this);
    // An explicit repaint is shown at once, even when a long piece of work follows.
    if (has_screen()) screen().present(true);
}

void Window::repaint() {
    invalidate();
    update();
}

// The frame and children flags count only together with RDW_INVALIDATE, and RDW_ALLCHILDREN
// includes the frames. The update runs last so that it paints what was just marked.
void Window::redraw(unsigned flags) {
    if (flags & RDW_INVALIDATE) {
        if (flags & RDW_ALLCHILDREN) {
            invalidate_all_with_children();
        } else {
            invalidate();
            if (flags & RDW_FRAME) invalidate_frame();
        }
    }
    if (flags & RDW_UPDATENOW) update();
}

gfx::Canvas Window::make_canvas(const Rect& surface_clip) const {
    // Drawing needs a writable surface and damage target even though this window itself does not
    // change.
    Window& top = const_cast<Window&>(top_level());
    gfx::Surface* s = top.surface();
    if (!s) s = &no_surface();
    gfx::Canvas c(*s, client_origin_on_surface(), surface_clip);
    c.report_damage_to(&top);
    return c;
}

void Window::damaged(const Rect& surface_rect) {
    // Correct just for a top level, whose bounds are in screen coordinates; make_canvas therefore
    // always names the top level as receiver.
    if (has_screen()) screen().touch(surface_rect.offset(bounds_.left, bounds_.top));
}

gfx::Canvas Window::device_context() {
    gfx::Canvas c = make_canvas(showing() ? visible_client_on_surface() : Rect{});
    exclude_children(c, *this);
    return c;
}

gfx::Canvas& Window::canvas() {
    // During painting the canvas is left as it is. Otherwise each call binds it afresh, because
    // position, visibility or surface may have changed; callers all share the one canvas_, so it
    // should not be kept across such changes.
    if (in_paint_) return canvas_;
    if (!is_windowed() && parent_) {
        // A graphic control draws on its parent's device context, within its own bounds.
        gfx::Canvas dc = parent_->device_context();
        const Point o = client_origin_on_surface();
        const Rect own = Rect::from_size(o.x, o.y, client_width(), client_height());
        rebind_canvas(canvas_, dc, o, dc.clip_surface().intersect(own));
    } else {
        gfx::Canvas dc = device_context();
        rebind_canvas(canvas_, dc, dc.origin(), dc.clip_surface());
    }
    return canvas_;
}

// --- default event behaviour ---

void Window::click() {
    guarded(on_click, *this);
}

void Window::paint_non_client(gfx::Canvas&) {}

void Window::paint(gfx::Canvas&) {
    guarded(on_paint, *this);
}

void Window::mouse_down(const MouseEvent& e) {
    guarded(on_mouse_down, *this, e);
}

void Window::mouse_move(const MouseEvent& e) {
    guarded(on_mouse_move, *this, e);
}

void Window::mouse_up(const MouseEvent& e) {
    // Read before the handler runs, which may end the press. A click needs a press that began here
    // and a left release inside the client area, so dragging off the control cancels it.
    const bool was_pressed = pressed_;
    guarded(on_mouse_up, *this, e);
    if (was_pressed && e.button == MouseButton::Left && client_rect().contains(e.pos())) click();
}

void Window::double_click(const MouseEvent&) {
    guarded(on_dbl_click, *this);
}

// A handler consumes the key by setting it to 0. The event is passed by reference, so any other
// change is seen by whoever gets the key next.
bool Window::key_down(KeyEvent& e) {
    guarded(on_key_down, *this, e);
    return e.key == 0;
}

bool Window::key_up(KeyEvent& e) {
    guarded(on_key_up, *this, e);
    return e.key == 0;
}

// The character is a copy: a handler can consume it by setting 0, but another value does not
// travel back to the caller.
bool Window::text_input(char32_t ch) {
    guarded(on_key_press, *this, ch);
    return ch == 0;
}

void Window::resized() {
    guarded(on_resize, *this);
}

void Window::focus_changed(bool has_focus) {
    invalidate();
    if (has_focus)
        guarded(on_enter, *this);
    else
        guarded(on_exit, *this);
}

} // namespace platform::ui
