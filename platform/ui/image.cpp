/*
 * Holds one picture and draws it at its own size, centred or stretched; the setters store a value
 * and ask for a repaint, and paint works out the place from the current settings.
 */
#include "platform/ui/image.h"

#include <utility>

namespace platform::ui {

Image::Image() : Window(Kind::Graphic) {}

void Image::set_picture(gfx::Surface picture) {
    picture_ = std::move(picture);
    icon_ = false;
    invalidate();
}

void Image::set_icon(gfx::Surface icon) {
    set_picture(std::move(icon));
    // Set after set_picture, which clears the flag.
    icon_ = true;
}

void Image::set_stretch(bool s) {
    stretch_ = s;
    invalidate();
}

void Image::set_center(bool c) {
    center_ = c;
    invalidate();
}

void Image::set_transparent(bool t) {
    transparent_ = t;
    invalidate();
}

void Image::paint(gfx::Canvas& c) {
    const int pw = picture_.width(), ph = picture_.height();
    if (pw > 0 && ph > 0) {
        int x = 0, y = 0, w = pw, h = ph;
        // Stretching wins over centring, except for an icon, which can still be centred.
        if (stretch_ && !icon_) {
            w = width();
            h = height();
        } else if (center_) {
            x = (width() - pw) / 2;
            y = (height() - ph) / 2;
        }
        // Reads the bottom-left pixel, which exists only because empty pictures were ruled out
        // above.
        const gfx::Pixel key = picture_.at(0, ph - 1);
        c.draw_surface(x, y, w, h, picture_, key, transparent_);
    }
    Window::paint(c);
}

} // namespace platform::ui
