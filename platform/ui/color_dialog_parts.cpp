/*
 * Paints the dialog's special controls and turns mouse and keys into values. Values come in
 * through the setters, which redraw but never call on_pick, so the form can set a control from
 * within a handler without a loop. A user's pick goes out through on_pick. The grid marks the
 * picked cell itself, while the spectrum and the bar leave their value alone and wait for the
 * handler to call set_value().
 */
#include "platform/ui/color_dialog_parts.h"

#include "platform/ui/control_style.h"

#include <algorithm>

namespace platform::ui {

using namespace gfx::colors;

namespace {

// A cell leaves 3 pixels on each side of its swatch: the selection frame reaches out 2 and the
// focus frame 3, so neither enters the next cell.
constexpr int PitchX = 26, PitchY = 22; // one cell of a colour grid
constexpr int SwatchW = 20, SwatchH = 16;
constexpr int ArrowRoom = 8; // right of the luminance bar

void fill(gfx::Canvas& c, const Rect& r, gfx::Color col) {
    c.brush = {col, gfx::BrushStyle::Solid};
    c.fill_rect(r);
}

} // namespace

// --- ColorGrid ---

ColorGrid::ColorGrid(int columns, int rows)
    : Window(Kind::Windowed), columns_(columns), rows_(rows),
      colors_(static_cast<std::size_t>(columns * rows), White) {
    tab_stop = true;
}

Size ColorGrid::size_for(int columns, int rows) {
    return {columns * PitchX, rows * PitchY};
}

void ColorGrid::set_color_at(int i, gfx::Color c) {
    if (i < 0 || i >= count()) return;
    colors_[static_cast<std::size_t>(i)] = c;
    invalidate();
}

void ColorGrid::set_selected(int i) {
    // An index outside the grid clears the selection.
    selected_ = i >= 0 && i < count() ? i : -1;
    invalidate();
}

Rect ColorGrid::swatch_rect(int i) const {
    // In a grid of 8 columns, cell 9 is column 1, row 1, and its swatch starts at 26 + 3 = 29, 22
    // + 3 = 25.
    const int x = (i % columns_) * PitchX + (PitchX - SwatchW) / 2;
    const int y = (i / columns_) * PitchY + (PitchY - SwatchH) / 2;
    return Rect::from_size(x, y, SwatchW, SwatchH);
}

void ColorGrid::paint(gfx::Canvas& c) {
    for (int i = 0; i < count(); ++i) {
        const Rect s = swatch_rect(i);
        draw_sunken_well(c, s);
        fill(c, s.inflate(-2, -2), colors_[static_cast<std::size_t>(i)]);
        if (i == selected_) {
            c.brush = {WindowFrame, gfx::BrushStyle::Solid};
            c.frame_rect(s.inflate(2, 2));
        }
    }
    // With nothing selected the focus frame stands on cell 0, where key_down() also starts
    // counting.
    if (focused()) draw_focus_rect(c, swatch_rect(std::max(selected_, 0)).inflate(3, 3));
    Window::paint(c);
}

void ColorGrid::pick(int i) {
    set_selected(i);
    if (on_pick) guarded(on_pick, i);
}

void ColorGrid::mouse_down(const MouseEvent& e) {
    if (e.button == MouseButton::Left) {
        const int col = e.x / PitchX, row = e.y / PitchY;
        // The sign is tested on the coordinates because division rounds towards zero: x = -5 would
        // give column 0. The gaps around a swatch count as part of its cell.
        if (e.x >= 0 && e.y >= 0 && col < columns_ && row < rows_) {
            set_focus();
            pick(row * columns_ + col);
        }
    }
    Window::mouse_down(e);
}

bool ColorGrid::key_down(KeyEvent& e) {
    // The base class sees the key first; one it handles or sets to 0 moves nothing here.
    if (Window::key_down(e) || e.key == 0) return true;
    const int at = std::max(selected_, 0);
    int col = at % columns_, row = at / columns_;
    switch (e.key) {
    case keys::Left:
        // Adding columns_ - 1 steps back without a negative remainder. The move wraps within its
        // row: from cell 8 in a grid of 8 columns, Left goes to cell 15.
        col = (col + columns_ - 1) % columns_;
        break;
    case keys::Right:
        col = (col + 1) % columns_;
        break;
    case keys::Up:
        row = (row + rows_ - 1) % rows_;
        break;
    case keys::Down:
        row = (row + 1) % rows_;
        break;
    // Picks the present cell again, so on_pick runs even though the selection stays.
    case keys::Space:
        break;
    default:
        return false;
    }
    pick(row * columns_ + col);
    return true;
}

void ColorGrid::focus_changed(bool has_focus) {
    invalidate();
    Window::focus_changed(has_focus);
}

// --- SpectrumField ---

SpectrumField::SpectrumField() : Window(Kind::Graphic) {}

void SpectrumField::set_value(const Hls& v) {
    value_ = v;
    invalidate();
}

Rect SpectrumField::field() const {
    return client_rect().inflate(-2, -2);
}

Point SpectrumField::point_of(int hue, int saturation) const {
    // The nearest pixel, as picking rounds to the nearest value.
    const Rect f = field();
    // Scaled to width - 1 so that both ends are reached: in a field 208 wide, hue 0 is column 0
    // and hue 239 is column 207.
    return {f.left + (hue * (f.width() - 1) + HueMax / 2) / HueMax,
            f.top + ((HlsMax - saturation) * (f.height() - 1) + HlsMax / 2) / HlsMax};
}

void SpectrumField::pick_at(Point p, int& hue, int& saturation) const {
    const Rect f = field();
    // A drag beyond the edge keeps giving the value at the nearest edge.
    const int x = std::clamp(p.x - f.left, 0, f.width() - 1);
    const int y = std::clamp(p.y - f.top, 0, f.height() - 1);
    // At least 1, as a field one pixel wide or high would divide by 0.
    const int w = std::max(f.width() - 1, 1), h = std::max(f.height() - 1, 1);
    hue = (x * HueMax + w / 2) / w;
    saturation = HlsMax - (y * HlsMax + h / 2) / h;
}

void SpectrumField::paint(gfx::Canvas& c) {
    const Rect f = field();
    draw_sunken_well(c, client_rect());
    // The picture depends on the size alone, so moving the cross reuses it and saves a colour
    // conversion for each pixel.
    if (picture_.width() != f.width() || picture_.height() != f.height()) {
        picture_ = gfx::Surface(f.width(), f.height());
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                int hue = 0, sat = 0;
                pick_at({f.left + x, f.top + y}, hue, sat);
                picture_.set(x, y, gfx::to_pixel(hls_to_rgb({hue, HlsMax / 2, sat})));
            }
    }
    c.draw_surface(f.left, f.top, f.width(), f.height(), picture_, 0, false);
    // The cross: four arms around a gap, so the colour under it stays visible.
    gfx::CanvasState keep(c);
    // Cuts the arms off at the field when the cross is near an edge, so they don't cover the
    // sunken border.
    c.set_clip(f.intersect(c.clip()));
    const Point p = point_of(value_.hue, value_.saturation);
    for (int d = 3; d <= 9; ++d)
        for (int t = 0; t < 2; ++t) {
            c.set_pixel(p.x - d, p.y + t, Black);
            c.set_pixel(p.x + d, p.y + t, Black);
            c.set_pixel(p.x + t, p.y - d, Black);
            c.set_pixel(p.x + t, p.y + d, Black);
        }
    Window::paint(c);
}

void SpectrumField::pick(Point p) {
    int hue = 0, sat = 0;
    pick_at(p, hue, sat);
    if (on_pick) guarded(on_pick, hue, sat);
}

void SpectrumField::mouse_down(const MouseEvent& e) {
    if (e.button == MouseButton::Left) {
        dragging_ = true;
        pick(e.pos());
    }
    Window::mouse_down(e);
}

void SpectrumField::mouse_move(const MouseEvent& e) {
    // A move without the left button ends the drag, even if the release was never seen here; only
    // a new press starts another.
    dragging_ = dragging_ && (e.shift & shift::Left);
    if (dragging_) pick(e.pos());
    Window::mouse_move(e);
}

// --- LuminanceBar ---

LuminanceBar::LuminanceBar() : Window(Kind::Graphic) {}

void LuminanceBar::set_value(const Hls& v) {
    value_ = v;
    invalidate();
}

Rect LuminanceBar::bar() const {
    return {0, 0, width() - ArrowRoom, height()};
}

int LuminanceBar::y_of(int luminance) const {
    const Rect inner = bar().inflate(-2, -2);
    return inner.top + (HlsMax - luminance) * (inner.height() - 1) / HlsMax;
}

int LuminanceBar::luminance_at(int y) const {
    const Rect inner = bar().inflate(-2, -2);
    const int h = std::max(inner.height() - 1, 1);
    const int dy = std::clamp(y - inner.top, 0, h);
    // Rounded to the nearest step, with both ends in reach: in a bar 150 high, y = 2 gives 240 and
    // y = 147 gives 0.
    return HlsMax - (dy * HlsMax + h / 2) / h;
}

void LuminanceBar::paint(gfx::Canvas& c) {
    const Rect b = bar();
    draw_sunken_well(c, b);
    const Rect inner = b.inflate(-2, -2);
    for (int y = inner.top; y < inner.bottom; ++y) {
        // Only the luminance varies by row, so a colour of saturation 0 shows a plain ramp of
        // greys.
        Hls h = value_;
        h.luminance = luminance_at(y);
        fill(c, {inner.left, y, inner.right, y + 1}, hls_to_rgb(h));
    }
    // The background is not erased for this control, so the arrow's old place must be painted over
    // before the new one is drawn.
    fill(c, {b.right, 0, width(), height()}, color());
    // The arrow points left at the luminance.
    const int y = y_of(value_.luminance);
    // Six columns, 1, 3, 5 and so on up to 11 pixels high, with the tip nearest the bar and one
    // free column on either side.
    for (int i = 0; i < ArrowRoom - 2; ++i)
        fill(c, {b.right + 1 + i, y - i, b.right + 2 + i, y + i + 1}, Black);
    Window::paint(c);
}

void LuminanceBar::pick(int y) {
    if (on_pick) guarded(on_pick, luminance_at(y));
}

void LuminanceBar::mouse_down(const MouseEvent& e) {
    if (e.button == MouseButton::Left) {
        dragging_ = true;
        pick(e.y);
    }
    Window::mouse_down(e);
}

void LuminanceBar::mouse_move(const MouseEvent& e) {
    dragging_ = dragging_ && (e.shift & shift::Left);
    if (dragging_) pick(e.y);
    Window::mouse_move(e);
}

// --- ColorPreview ---

ColorPreview::ColorPreview() : Window(Kind::Graphic) {}

void ColorPreview::set_value(gfx::Color c) {
    value_ = c;
    invalidate();
}

void ColorPreview::paint(gfx::Canvas& c) {
    const Rect r = client_rect();
    draw_sunken_well(c, r);
    const Rect inner = r.inflate(-2, -2);
    // With an odd inner width the right half is one pixel wider, so no column stays unpainted.
    const int mid = inner.left + inner.width() / 2;
    fill(c, {inner.left, inner.top, mid, inner.bottom}, value_);
    fill(c, {mid, inner.top, inner.right, inner.bottom}, value_);
    Window::paint(c);
}

} // namespace platform::ui
