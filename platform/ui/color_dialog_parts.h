#pragma once
// The parts of the colour dialog that are not plain controls: the grids of colour swatches,
// the hue-saturation spectrum, the luminance bar and the preview of the chosen colour.

#include "platform/gfx/surface.h"
#include "platform/ui/color_dialog_model.h"
#include "platform/ui/window.h"

#include <functional>
#include <vector>

namespace platform::ui {

// A grid of colour swatches; the selected one is framed. Clicking or the arrow keys select.
class ColorGrid : public Window {
  public:
    ColorGrid(int columns, int rows);

    int count() const { return columns_ * rows_; }
    gfx::Color color_at(int i) const { return colors_[static_cast<std::size_t>(i)]; }
    void set_color_at(int i, gfx::Color c);
    // -1: none.
    int selected() const { return selected_; }
    void set_selected(int i);
    // The swatch of cell i in client coordinates (its sunken edge included).
    Rect swatch_rect(int i) const;
    // The size a grid of this many cells takes.
    static Size size_for(int columns, int rows);

    // The user selected cell i (click or arrow key).
    std::function<void(int)> on_pick;

    bool can_focus() const override { return true; }

  protected:
    void paint(gfx::Canvas& c) override;
    void mouse_down(const MouseEvent& e) override;
    bool key_down(KeyEvent& e) override;
    void focus_changed(bool has_focus) override;

  private:
    void pick(int i);

    int columns_, rows_;
    std::vector<gfx::Color> colors_;
    int selected_ = -1;
};

// The spectrum: hue from left to right, saturation from top (full) to bottom (grey), at
// middle luminance; a cross marks the colour's hue and saturation.
class SpectrumField : public Window {
  public:
    SpectrumField();

    Hls value() const { return value_; }
    void set_value(const Hls& v);
    // The point of hue and saturation in client coordinates, and back.
    Point point_of(int hue, int saturation) const;
    void pick_at(Point p, int& hue, int& saturation) const;

    std::function<void(int hue, int saturation)> on_pick;

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }
    void mouse_down(const MouseEvent& e) override;
    void mouse_move(const MouseEvent& e) override;
    void resized() override { picture_ = {}; }

  private:
    Rect field() const;
    void pick(Point p);

    Hls value_{};
    gfx::Surface picture_; // the spectrum, made when first painted at a size
    bool dragging_ = false;
};

// The luminance bar: the colour's hue and saturation from full luminance at the top to black
// at the bottom, and an arrow right of it at the present luminance.
class LuminanceBar : public Window {
  public:
    LuminanceBar();

    Hls value() const { return value_; }
    void set_value(const Hls& v);
    int y_of(int luminance) const;
    int luminance_at(int y) const;

    std::function<void(int luminance)> on_pick;

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }
    void mouse_down(const MouseEvent& e) override;
    void mouse_move(const MouseEvent& e) override;

  private:
    Rect bar() const;
    void pick(int y);

    Hls value_{};
    bool dragging_ = false;
};

// The chosen colour, twice: as it shows and as the nearest solid colour;
// on this screen every colour is solid, so both halves agree.
class ColorPreview : public Window {
  public:
    ColorPreview();
    gfx::Color value() const { return value_; }
    void set_value(gfx::Color c);

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }

  private:
    gfx::Color value_ = gfx::colors::Black;
};

} // namespace platform::ui
