/*
 * Walks a window tree and repaints what is marked invalid. For each windowed control tree paints
 * the frame, then the client area with its graphic controls, then goes down to the windowed
 * children. Graphic controls are drawn by their parent on a narrowed copy of its canvas. Handlers
 * draw through each window's lasting canvas_, which rebind_canvas points at the current surface
 * before every paint.
 */
#include "platform/ui/paint.h"

#include <exception>

namespace platform::ui {

struct Painter {
    static void frame(Window& w);
    static void client(Window& w);
    static void graphic(Window& g, const gfx::Canvas& dc, const Rect& clip);
    static void tree(Window& w);
    static void exclude(gfx::Canvas& c, const Window& w);
    // An exception from a paint handler is reported and goes no further, so the other windows
    // still get painted. in_paint_ is reset on both ways out.
    static void run(Window& w, gfx::Canvas& c) {
        w.in_paint_ = true;
        try {
            w.paint(c);
        } catch (...) {
            w.in_paint_ = false;
            report_exception(std::current_exception());
            return;
        }
        w.in_paint_ = false;
    }
};

void Painter::frame(Window& w) {
    // Cleared before painting, so that an invalidation made while painting is kept for the next
    // cycle.
    w.frame_invalid_ = false;
    const Rect vis = w.visible_window_on_surface();
    if (vis.empty()) return;
    gfx::Canvas c = w.make_canvas(vis);
    c.set_origin(w.window_origin_on_surface());
    const Rect client = w.visible_client_on_surface();
    // Keeps the frame painting off the client area, which may not be due for repainting.
    if (!client.empty()) c.set_excluded({client});
    w.paint_non_client(c);
}

void Painter::client(Window& w) {
    // Taken and reset before any handler runs; an area invalidated by a handler then survives
    // instead of being wiped afterwards.
    const Rect upd = w.invalid_;
    w.invalid_ = {};
    const Point o = w.client_origin_on_surface();
    const Rect clip = upd.offset(o.x, o.y).intersect(w.visible_client_on_surface());
    if (clip.empty()) return;
    gfx::Canvas dc = w.make_canvas(clip);
    exclude_children(dc, w);
    if (w.erases_background()) {
        // A copy, so the background brush does not reach dc, which is passed on to the graphic
        // children.
        gfx::Canvas bg = dc;
        bg.brush = {w.color(), gfx::BrushStyle::Solid};
        bg.fill_rect(upd);
    }
    rebind_canvas(w.canvas_, dc, o, clip);
    run(w, w.canvas_);
    // Graphic children come after the window's own paint and so lie on top of it, later ones over
    // earlier ones.
    for (auto& child : w.children_)
        if (!child->is_windowed() && child->visible_) graphic(*child, dc, clip);
    Window::guarded(w.on_painted, w, clip.offset(-o.x, -o.y));
}

void Painter::graphic(Window& g, const gfx::Canvas& dc, const Rect& clip) {
    const Point o = g.window_origin_on_surface();
    // Each level intersects with the clip it was given, so a nested graphic control cannot draw
    // outside its parents or the area being updated.
    const Rect own = Rect::from_size(o.x, o.y, g.width(), g.height()).intersect(clip);
    if (own.empty()) return;
    gfx::Canvas nc = dc;
    nc.set_origin(o);
    nc.set_clip_surface(own);
    g.frame_invalid_ = false;
    g.paint_non_client(nc);
    const Point co = g.client_origin_on_surface();
    const Rect inner =
        Rect::from_size(co.x, co.y, g.client_width(), g.client_height()).intersect(own);
    if (inner.empty()) return;
    rebind_canvas(g.canvas_, dc, co, inner);
    run(g, g.canvas_);
    for (auto& child : g.children_)
        if (!child->is_windowed() && child->visible_) graphic(*child, dc, inner);
}

void Painter::tree(Window& w) {
    if (!w.is_windowed()) {
        // A graphic control has no paint pass of its own, so the request climbs to the nearest
        // windowed ancestor.
        if (w.parent()) tree(*w.parent());
        return;
    }
    // A window that is not showing keeps its invalid marks, to be painted once it shows.
    if (!w.showing()) return;
    if (w.frame_invalid_) frame(w);
    if (!w.invalid_.empty()) client(w);
    for (auto& child : w.children())
        if (child->is_windowed() && child->visible()) tree(*child);
}

void paint_tree(Window& w) {
    Painter::tree(w);
}

void exclude_children(gfx::Canvas& c, const Window& w) {
    Painter::exclude(c, w);
}

void Painter::exclude(gfx::Canvas& c, const Window& w) {
    std::vector<Rect> out;
    for (const auto& child : w.children()) {
        if (!child->is_windowed() || !child->visible()) continue;
        const Rect r = child->visible_window_on_surface();
        if (!r.empty()) out.push_back(r);
    }
    if (!out.empty()) c.set_excluded(std::move(out));
}

void rebind_canvas(gfx::Canvas& target, const gfx::Canvas& source, Point origin,
                   const Rect& surface_clip) {
    // The assignment below overwrites the whole canvas, so the program's drawing state is saved
    // first and put back after the new origin and clip are set.
    const gfx::Pen pen = target.pen;
    const gfx::Brush brush = target.brush;
    const gfx::Font font = target.font;
    const Point pos = target.pen_pos();
    target = source;
    target.set_origin(origin);
    target.set_clip_surface(surface_clip);
    target.pen = pen;
    target.brush = brush;
    target.font = font;
    target.move_to(pos.x, pos.y);
}

} // namespace platform::ui
