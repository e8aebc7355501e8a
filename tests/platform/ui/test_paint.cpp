/*
 * Draws through device contexts, canvases and paint handlers, then reads the screen's pixels back
 * to check clipping, paint order and presenting. Invalidated areas are painted in run(), while
 * redraw() with RDW_UPDATENOW paints at once. The kind of control matters throughout: a Window of
 * the default kind keeps its parent's drawing off its area, while a Graphic one is drawn on the
 * parent's surface and repainted together with it.
 */
#include "ui_fixture.h"

namespace ui_test {
namespace {

using platform::gfx::BrushStyle;
using platform::gfx::Color;
using platform::gfx::to_pixel;
namespace colors = platform::gfx::colors;

class Paint : public UiTest {
  protected:
    // The pixel on the screen at a client point of a window.
    platform::gfx::Pixel pixel(const Window& w, int x, int y) {
        // Points outside the client area, even negative ones, are allowed and give the frame or
        // caption around it. Drawing must have been brought to the screen before this is called.
        const Point p = at(w, x, y);
        return scr().frame().at(p.x, p.y);
    }
};

TEST_F(Paint, DeviceContextClipsAtTheClientEdgeAndAtChildWindows) {
    Form& f = shown_form();
    Window& child = f.add<Window>();
    child.set_bounds(10, 10, 20, 20);
    child.set_color(colors::Lime);
    Window& graphic = f.add<Window>(Window::Kind::Graphic);
    graphic.set_bounds(50, 10, 20, 20);
    // The first paint has to be over before the drawing below, or it would cover the red.
    run();

    platform::gfx::Canvas dc = f.device_context();
    dc.brush = {colors::Red, BrushStyle::Solid};
    // Reaches 30 pixels past the client area on every side, so clipping alone keeps the red
    // inside.
    dc.fill_rect({-30, -30, f.client_width() + 30, f.client_height() + 30});
    app().process_paints();

    EXPECT_EQ(pixel(f, 0, 0), to_pixel(colors::Red));
    EXPECT_EQ(pixel(f, f.client_width() - 1, f.client_height() - 1), to_pixel(colors::Red));
    // The child covers 10 to 29 each way, so 9,9 and 30,30 are the nearest points outside its
    // corners.
    EXPECT_EQ(pixel(f, 9, 9), to_pixel(colors::Red));
    // Not on the child window, not on the frame or caption.
    EXPECT_EQ(pixel(f, 10, 10), to_pixel(colors::Lime));
    EXPECT_EQ(pixel(f, 29, 29), to_pixel(colors::Lime));
    EXPECT_EQ(pixel(f, 30, 30), to_pixel(colors::Red));
    EXPECT_NE(pixel(f, -1, 5), to_pixel(colors::Red));
    EXPECT_NE(pixel(f, 5, -1), to_pixel(colors::Red));
    EXPECT_NE(pixel(f, f.client_width(), 5), to_pixel(colors::Red));
    // A graphic control is part of its parent's surface.
    EXPECT_EQ(pixel(f, 55, 15), to_pixel(colors::Red));
}

TEST_F(Paint, ChildDeviceContextStaysInsideItsParentsClientArea) {
    Form& f = shown_form();
    Window& child = f.add<Window>();
    child.set_bounds(f.client_width() - 10, 20, 40, 40); // reaches past the form's client edge
    run();
    platform::gfx::Canvas dc = child.device_context();
    dc.brush = {colors::Blue, BrushStyle::Solid};
    dc.fill_rect({0, 0, 40, 40});
    app().process_paints();
    // The child starts 10 pixels before the client edge, so its column 9 is the last one inside
    // and column 10 is already cut off.
    EXPECT_EQ(pixel(child, 9, 5), to_pixel(colors::Blue));
    EXPECT_NE(pixel(child, 10, 5), to_pixel(colors::Blue)); // the form's frame
}

TEST_F(Paint, RedrawWithAllChildrenRunsEveryPainterBeforeItReturns) {
    Form& f = shown_form();
    std::vector<std::string> painted;
    // One handler serves all four windows; the names tell them apart and the list keeps the order.
    auto painter = [&](Window& w) { painted.push_back(w.name); };
    f.name = "form";
    f.on_paint = painter;
    Window& panel = f.add<Window>();
    panel.name = "panel";
    panel.set_bounds(10, 10, 100, 100);
    panel.on_paint = painter;
    Window& box = panel.add<Window>(Window::Kind::Graphic);
    box.name = "box";
    box.set_bounds(0, 0, 50, 50);
    box.on_paint = painter;
    Window& inner = panel.add<Window>();
    inner.name = "inner";
    inner.set_bounds(60, 60, 20, 20);
    inner.on_paint = painter;
    run();
    // Drops the entries of the first paint.
    painted.clear();

    // RDW_UPDATENOW paints before the call returns, so no run() stands between it and the check. A
    // parent is painted before what lies on it.
    f.redraw(RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(painted, (std::vector<std::string>{"form", "panel", "box", "inner"}));

    // Without the flag for children only the form itself is painted.
    painted.clear();
    f.redraw(RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(painted, (std::vector<std::string>{"form"}));
    run();
    // Nothing was left pending: the run() after the redraw paints nobody again.
    EXPECT_EQ(painted.size(), 1u);
}

// The box has no surface of its own, so invalidating it makes the form paint too, once each. It
// covers 20 to 49, and its fill of 100 by 100 is cut before 50,50.
TEST_F(Paint, InvalidatingAGraphicControlPaintsItThroughItsParent) {
    Form& f = shown_form();
    int form_paints = 0, box_paints = 0;
    f.on_paint = [&](Window&) { ++form_paints; };
    Window& box = f.add<Window>(Window::Kind::Graphic);
    box.set_bounds(20, 20, 30, 30);
    box.on_paint = [&](Window& w) {
        ++box_paints;
        w.canvas().brush = {colors::Yellow, BrushStyle::Solid};
        w.canvas().fill_rect({0, 0, 100, 100}); // clipped to the box
    };
    run();
    form_paints = box_paints = 0;
    box.invalidate();
    run();
    EXPECT_EQ(box_paints, 1);
    EXPECT_EQ(form_paints, 1);
    EXPECT_EQ(pixel(f, 20, 20), to_pixel(colors::Yellow));
    EXPECT_EQ(pixel(f, 49, 49), to_pixel(colors::Yellow));
    EXPECT_NE(pixel(f, 50, 50), to_pixel(colors::Yellow));
}

TEST_F(Paint, DrawingOutsidePaintGoesBackOnTopOnceThePaintIsDone) {
    // A mark drawn outside paint events, as a carried picture is, put back after each paint
    // with what that paint covered; restoring the form repaints all of it.
    Form& f = shown_form();
    f.set_border_icons({true, true, false});
    Window& box = f.add<Window>(Window::Kind::Graphic);
    box.set_bounds(0, 0, 100, 100);
    box.on_paint = [&](Window& w) {
        w.canvas().brush = {colors::Yellow, BrushStyle::Solid};
        w.canvas().fill_rect({0, 0, 100, 100});
    };
    std::vector<Rect> painted;
    // Called after a paint with the rectangle that was covered. Drawing through the device context
    // invalidates nothing; otherwise each call would bring on another paint and the list would
    // hold more than one entry.
    f.on_painted = [&](Window& w, const Rect& r) {
        painted.push_back(r);
        platform::gfx::Canvas dc = w.device_context();
        dc.brush = {colors::Red, BrushStyle::Solid};
        dc.fill_rect({40, 40, 50, 50});
    };
    run();
    painted.clear();
    // The mark spans 40 to 49, so this strip paints yellow over its right half. The handler draws
    // the whole mark again, and 45,45 ends up red.
    f.invalidate({45, 0, 60, 100});
    run();
    EXPECT_EQ(painted, (std::vector<Rect>{{45, 0, 60, 100}}));
    EXPECT_EQ(pixel(f, 45, 45), to_pixel(colors::Red));
    f.set_window_state(WindowState::Minimized);
    run();
    painted.clear();
    f.set_window_state(WindowState::Normal);
    run();
    // Restoring reports the whole client area in a single call.
    EXPECT_EQ(painted, (std::vector<Rect>{f.client_rect()}));
    EXPECT_EQ(pixel(f, 40, 40), to_pixel(colors::Red));
    // Just left of the mark, where the box's own yellow shows that the picture beneath was painted
    // as well.
    EXPECT_EQ(pixel(f, 39, 40), to_pixel(colors::Yellow));
}

// The brush set in one statement serves the next one and is still there after process_paints(). Of
// the fill from -5 to 5, the part from 0 to 4 falls inside the box.
TEST_F(Paint, CanvasOutsidePaintKeepsPenAndBrush) {
    Form& f = shown_form();
    Window& box = f.add<Window>(Window::Kind::Graphic);
    box.set_bounds(20, 20, 30, 30);
    run();
    box.canvas().brush = {colors::Fuchsia, BrushStyle::Solid};
    box.canvas().fill_rect({-5, -5, 5, 5}); // clipped to the box's corner
    app().process_paints();
    EXPECT_EQ(box.canvas().brush.color, colors::Fuchsia);
    EXPECT_EQ(pixel(box, 0, 0), to_pixel(colors::Fuchsia));
    EXPECT_NE(pixel(box, -1, -1), to_pixel(colors::Fuchsia));
}

TEST_F(Paint, ChangedPixelsArePresented) {
    Form& f = shown_form();
    // Taken as the base, so presents made while the form was shown do not matter.
    const int before = input().presents();
    platform::gfx::Canvas dc = f.device_context();
    dc.brush = {colors::Red, BrushStyle::Solid};
    dc.fill_rect({5, 5, 10, 10});
    app().process_paints();
    EXPECT_EQ(input().presents(), before + 1);
    // An ASSERT, because the check below reads the first rectangle.
    ASSERT_EQ(input().last_changed().size(), 1u);
    const Point p = at(f, 5, 5);
    // The rectangle may be larger than the filled area, but it has to contain that area's first
    // pixel.
    EXPECT_TRUE(input().last_changed()[0].contains(p));
    app().process_paints(); // nothing changed: nothing to show
    EXPECT_EQ(input().presents(), before + 1);
}

} // namespace
} // namespace ui_test
