/*
 * Turns mouse and key input into one drag at a time. A begin method records the form and its
 * starting state, the move and key handlers then change only the outline or the pressed look of a
 * box, and finish or mouse_up acts on the form at the end. Each outline is worked out from start_
 * and the distance to anchor_, not from the outline before it. touch_outline marks the screen
 * where the outline is and draw inverts the pixels there, so the form's own surface stays
 * untouched during the drag.
 */
#include "platform/ui/frame_tracker.h"

#include "platform/ui/screen.h"

#include <algorithm>
#include <array>

namespace platform::ui {

namespace {

// One bit per edge, so a corner is the sum of two: TopLeft is 3. follow tests each bit separately
// and needs no cases for corners.
constexpr unsigned L = 1, T = 2, R = 4, B = 8;

unsigned edges_of(FrameHit hit) {
    switch (hit) {
    case FrameHit::Left:
        return L;
    case FrameHit::Right:
        return R;
    case FrameHit::Top:
        return T;
    case FrameHit::Bottom:
        return B;
    case FrameHit::TopLeft:
        return T | L;
    case FrameHit::TopRight:
        return T | R;
    case FrameHit::BottomLeft:
        return B | L;
    case FrameHit::BottomRight:
        return B | R;
    default:
        return 0;
    }
}

} // namespace

// start_ and anchor_ then stay fixed for a mouse drag, while outline_ and last_ change with it.
// The final touch_outline makes the outline appear before the first move.
void FrameTracker::begin_mouse(Form& f, Mode m, FrameHit hit, Point p) {
    mode_ = m;
    form_ = &f;
    start_ = outline_ = f.bounds();
    anchor_ = last_ = p;
    edges_ = m == Mode::Size ? edges_of(hit) : 0;
    keyboard_ = false;
    touch_outline();
}

void FrameTracker::begin_keyboard(Form& f, Mode m) {
    // The keys move the pointer's place as if it held the middle of the caption, so the same
    // bounds keep the caption on the screen.
    const Rect cap = f.caption_rect().offset(f.left(), f.top());
    const Point hold = cap.empty() ? Point{f.left() + f.width() / 2, f.top()}
                                   : Point{(cap.left + cap.right) / 2, (cap.top + cap.bottom) / 2};
    // Nowhere yields no edges, which in Size mode tells key_down that the first arrow still has to
    // choose one.
    begin_mouse(f, m, FrameHit::Nowhere, clamp_to_screen(hold));
    // Has to follow begin_mouse, which clears the flag.
    keyboard_ = true;
}

void FrameTracker::begin_button(Form& f, int box) {
    mode_ = Mode::Button;
    form_ = &f;
    box_ = box;
    f.pressed_box_ = box;
    f.invalidate_frame();
}

// The form gives its boxes in window coordinates while the mouse points are in screen coordinates,
// hence the offset.
Rect FrameTracker::box_on_screen() const {
    const Rect r = box_ == 1 ? form_->minimize_box_rect() : form_->maximize_box_rect();
    return r.offset(form_->left(), form_->top());
}

Point FrameTracker::clamp_to_screen(Point p) {
    const Screen& s = screen();
    return {std::clamp(p.x, 0, s.width() - 1), std::clamp(p.y, 0, s.height() - 1)};
}

void FrameTracker::follow(Point p) {
    // Marks the old outline before it changes; the call at the end marks the new one. Without this
    // first call the old lines would not be marked for redrawing.
    touch_outline();
    // The pointer never leaves the screen, so neither does the point of the frame it holds.
    p = clamp_to_screen(p);
    last_ = p;
    const int dx = p.x - anchor_.x, dy = p.y - anchor_.y;
    if (mode_ == Mode::Move) {
        outline_ = start_.offset(dx, dy);
    } else {
        const int min_w = get_system_metrics(SM_CXMINTRACK);
        const int min_h = get_system_metrics(SM_CYMINTRACK);
        Rect r = start_;
        // The edge opposite the dragged one stays put and the minimum size stops the drag. With a
        // form from 100 to 300, a minimum width of 120 and dx = 150, left becomes min(250, 180) =
        // 180.
        if (edges_ & L) r.left = std::min(start_.left + dx, start_.right - min_w);
        if (edges_ & R) r.right = std::max(start_.right + dx, start_.left + min_w);
        if (edges_ & T) r.top = std::min(start_.top + dy, start_.bottom - min_h);
        if (edges_ & B) r.bottom = std::max(start_.bottom + dy, start_.top + min_h);
        outline_ = r;
    }
    touch_outline();
}

void FrameTracker::mouse_move(Point p) {
    if (mode_ == Mode::Button) {
        // Leaving the box releases it and coming back presses it again; the frame is repainted
        // only when that look changes.
        const int shown = box_on_screen().contains(p) ? box_ : 0;
        if (shown != form_->pressed_box_) {
            form_->pressed_box_ = shown;
            form_->invalidate_frame();
        }
        return;
    }
    // No edge is chosen yet, so there is nothing for the mouse to move until an arrow key picks
    // one.
    if (mode_ == Mode::Size && edges_ == 0) return;
    follow(p);
}

void FrameTracker::mouse_down(Point) {
    // A drag begun from the keyboard ends with a press, one begun with the mouse ends with the
    // release in mouse_up.
    if (keyboard_) finish(true);
}

void FrameTracker::mouse_up(Point p) {
    if (mode_ == Mode::Button) {
        // The form and box are copied and the tracker is made idle before the window state
        // changes, so code run by that change finds no drag in progress.
        Form* f = form_;
        const int box = box_;
        const bool inside = box_on_screen().contains(p);
        f->pressed_box_ = 0;
        f->invalidate_frame();
        mode_ = Mode::None;
        form_ = nullptr;
        if (!inside) return;
        if (box == 1)
            f->set_window_state(WindowState::Minimized);
        else
            f->set_window_state(f->window_state() == WindowState::Maximized
                                    ? WindowState::Normal
                                    : WindowState::Maximized);
        return;
    }
    if (!keyboard_) finish(true);
}

void FrameTracker::key_down(int key) {
    if (key == keys::Escape) return finish(false);
    if (key == keys::Return) return finish(true);
    if (mode_ == Mode::Button) return;
    constexpr int step = 8;
    int dx = 0, dy = 0;
    unsigned pick = 0;
    switch (key) {
    case keys::Left:
        dx = -step, pick = L;
        break;
    case keys::Right:
        dx = step, pick = R;
        break;
    case keys::Up:
        dy = -step, pick = T;
        break;
    case keys::Down:
        dy = step, pick = B;
        break;
    default:
        return;
    }
    if (mode_ == Mode::Size && edges_ == 0) {
        // The first arrow picks the edge to move, and the pointer's place goes onto it.
        edges_ = pick;
        const Point mid{(start_.left + start_.right) / 2, (start_.top + start_.bottom) / 2};
        // The right and bottom bounds are exclusive, hence the - 1. For a form from 100 to 300,
        // the first Right puts the pointer at 299 and moves nothing; the second takes it to 307,
        // so dx is 8 and the edge goes to 308.
        anchor_ = last_ = clamp_to_screen({pick == L   ? start_.left
                                           : pick == R ? start_.right - 1
                                                       : mid.x,
                                           pick == T   ? start_.top
                                           : pick == B ? start_.bottom - 1
                                                       : mid.y});
        return;
    }
    // Steps from last_, which is already clamped, so arrows pressed against the screen's edge do
    // not build up a distance to be undone later.
    follow({last_.x + dx, last_.y + dy});
}

void FrameTracker::cancel() {
    if (mode_ == Mode::Button && form_) {
        form_->pressed_box_ = 0;
        form_->invalidate_frame();
    }
    // Needs mode_ and form_ still set, since touch_outline returns early without them and the
    // outline would stay on the screen.
    touch_outline();
    mode_ = Mode::None;
    form_ = nullptr;
}

// Copies what it needs first, because cancel clears the mode and the form. The outline is thus
// taken down before set_bounds changes the form.
void FrameTracker::finish(bool apply) {
    Form* f = form_;
    const Rect r = outline_;
    const Rect before = start_;
    const bool size = mode_ == Mode::Size;
    cancel();
    if (!apply || !f) return;
    if (size) {
        if (r != before) f->set_bounds(r);
    } else if (r.left != f->left() || r.top != f->top()) {
        f->set_bounds(Rect::from_size(r.left, r.top, f->width(), f->height()));
    }
}

namespace {

// The outline's four edges, `t` pixels thick, none overlapping another.
std::array<Rect, 4> outline_edges(const Rect& o, int t) {
    // Top and bottom take the full width and the sides fill the rows between: at 100 x 60 with t =
    // 4, rows 0-3, 56-59 and 4-55. Overlaps must not occur, since draw would invert a shared pixel
    // twice and so hide it. The min and max keep this true for outlines thinner than two strips.
    const Rect top{o.left, o.top, o.right, std::min(o.bottom, o.top + t)};
    const Rect bottom{o.left, std::max(top.bottom, o.bottom - t), o.right, o.bottom};
    const Rect left{o.left, top.bottom, std::min(o.right, o.left + t), bottom.top};
    const Rect right{std::max(left.right, o.right - t), top.bottom, o.right, bottom.top};
    return {top, bottom, left, right};
}

} // namespace

void FrameTracker::touch_outline() const {
    if ((mode_ != Mode::Move && mode_ != Mode::Size) || !form_) return;
    for (const Rect& e : outline_edges(outline_, std::max(1, form_->frame_width())))
        screen().touch(e);
}

void FrameTracker::draw(gfx::Surface& frame, const Rect& part) const {
    if (mode_ != Mode::Move && mode_ != Mode::Size) return;
    for (const Rect& e : outline_edges(outline_, std::max(1, form_->frame_width()))) {
        // The outline may reach past the screen, so it is cut to the surface before rows are
        // addressed.
        const Rect r = e.intersect(part).intersect(frame.bounds());
        for (int y = r.top; y < r.bottom; ++y) {
            gfx::Pixel* row = frame.row(y);
            // Flips the low 24 bits and keeps the top byte; a second pass over the same pixels
            // would restore them.
            for (int x = r.left; x < r.right; ++x) row[x] ^= 0x00FFFFFF;
        }
    }
}

} // namespace platform::ui
