#pragma once
// A panel: a windowed frame for other controls, with an optional thin black border (inside
// which its client area begins), two bevels and a caption.

#include "platform/ui/control_style.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace platform::ui {

class Panel : public Window {
  public:
    Panel();

    // Any style but None draws the thin black border.
    BorderStyle border_style() const { return border_style_; }
    void set_border_style(BorderStyle s);
    BevelCut bevel_outer() const { return bevel_outer_; }
    void set_bevel_outer(BevelCut b);
    BevelCut bevel_inner() const { return bevel_inner_; }
    void set_bevel_inner(BevelCut b);
    int bevel_width() const { return bevel_width_; }
    void set_bevel_width(int w);
    // The gap between the outer and the inner bevel.
    int border_width() const { return border_width_; }
    void set_border_width(int w);
    // The caption's place across the panel; it is always centred vertically.
    Alignment alignment() const { return alignment_; }
    void set_alignment(Alignment a);

    // The rectangle inside both bevels, in client coordinates.
    Rect inner_rect() const;

  protected:
    Rect client_insets() const override;
    void paint_non_client(gfx::Canvas& c) override;
    void paint(gfx::Canvas& c) override;

  private:
    BorderStyle border_style_ = BorderStyle::None;
    BevelCut bevel_outer_ = BevelCut::Raised;
    BevelCut bevel_inner_ = BevelCut::None;
    int bevel_width_ = 1;
    int border_width_ = 0;
    Alignment alignment_ = Alignment::Center;
};

} // namespace platform::ui
