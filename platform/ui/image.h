#pragma once
// An image: a graphic control showing a picture at its top-left, or stretched to its size. An
// icon is always drawn at its own size, as the desktop draws icons.

#include "platform/gfx/surface.h"
#include "platform/ui/window.h"

namespace platform::ui {

class Image : public Window {
  public:
    Image();

    const gfx::Surface& picture() const { return picture_; }
    void set_picture(gfx::Surface picture);
    void set_icon(gfx::Surface icon);
    bool is_icon() const { return icon_; }
    bool stretch() const { return stretch_; }
    void set_stretch(bool s);
    bool center() const { return center_; }
    void set_center(bool c);
    // With transparent, pixels of the picture's bottom-left colour are not drawn.
    bool transparent() const { return transparent_; }
    void set_transparent(bool t);

  protected:
    void paint(gfx::Canvas& c) override;
    bool erases_background() const override { return false; }

  private:
    gfx::Surface picture_;
    bool icon_ = false;
    bool stretch_ = false;
    bool center_ = false;
    bool transparent_ = false;
};

} // namespace platform::ui
