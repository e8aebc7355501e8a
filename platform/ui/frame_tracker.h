#pragma once
// Moving and sizing a form with an outline that follows the mouse (or the arrow keys); the new
// place or size is applied once, when the button is released. Also the press of a caption box.

#include "platform/gfx/surface.h"
#include "platform/ui/form.h"

namespace platform::ui {

class FrameTracker {
  public:
    enum class Mode { None, Move, Size, Button };

    bool active() const { return mode_ != Mode::None; }
    Mode mode() const { return mode_; }
    Form* form() const { return form_; }
    // The outline in screen coordinates.
    Rect outline() const { return outline_; }
    // Whether the outline is drawn on the picture (while moving or sizing).
    bool shows_outline() const { return (mode_ == Mode::Move || mode_ == Mode::Size) && form_; }

    // With the mouse, from a press on the caption or on a sizing edge.
    void begin_mouse(Form& f, Mode m, FrameHit hit, Point screen_pos);
    // From the system menu: arrows move the outline (or, for a size, first pick the edge),
    // the mouse moves it too; Enter or a click applies, Esc gives up.
    void begin_keyboard(Form& f, Mode m);
    // A press on the minimise (1) or maximise (2) box; released over it, the box acts.
    void begin_button(Form& f, int box);

    void mouse_move(Point p);
    void mouse_down(Point p);
    void mouse_up(Point p);
    void key_down(int key);
    void cancel();
    // Inverts the outline on a part of the screen's picture.
    void draw(gfx::Surface& frame, const Rect& part) const;

  private:
    static Point clamp_to_screen(Point p);
    void follow(Point p);
    void finish(bool apply);
    Rect box_on_screen() const;
    // Marks the screen where the outline is shown.
    void touch_outline() const;

    Mode mode_ = Mode::None;
    Form* form_ = nullptr;
    Rect start_{}, outline_{};
    Point anchor_{}, last_{};
    unsigned edges_ = 0; // 1 left, 2 top, 4 right, 8 bottom
    bool keyboard_ = false;
    int box_ = 0;
};

} // namespace platform::ui
