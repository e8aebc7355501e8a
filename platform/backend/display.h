#pragma once
// What a backend gives the screen: input events in screen coordinates, and a place to show the
// screen's pixels. The SDL backend shows them in a host window; the headless one keeps them.

#include "platform/gfx/surface.h"
#include "platform/ui/window.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct InputEvent {
    enum class Type { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text, Close };
    Type type = Type::MouseMove;
    Point pos; // mouse events: screen coordinates
    MouseButton button = MouseButton::Left;
    int clicks = 1;     // 2 for the second press of a double click
    int key = 0;        // keys:: code
    unsigned shift = 0; // shift::Shift, Alt, Ctrl held
    std::string text;   // Text: UTF-8
};

// A modal loop waited for input, but the display's input has ended.
class InputExhausted : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class Display {
  public:
    virtual ~Display() = default;
    // The next input event; with `wait`, blocks until there is one. None without `wait` when
    // nothing is pending; none with `wait` only when the display's input has ended for good.
    virtual std::optional<InputEvent> next_event(bool wait) = 0;
    // Shows the screen's pixels; `changed` lists the parts that differ from the last frame.
    virtual void present(const gfx::Surface& frame, const std::vector<Rect>& changed) = 0;
    // Where the screen may compose its picture of `size`: a view on pixels that present then
    // shows without copying them. An empty surface where the display has none (the screen keeps
    // a picture of its own then). A different view than last time holds none of the picture.
    virtual gfx::Surface frame_buffer(Size) { return {}; }
    // The application's title, for the host window.
    virtual void set_title(std::string_view) {}
    // The main form's icon, for the host window.
    virtual void set_icon(const gfx::Surface&) {}
    // The host desktop's clipboard as UTF-8 text; empty when it holds none.
    virtual std::string clipboard_text() { return {}; }
    virtual void set_clipboard_text(std::string_view) {}
};

} // namespace platform::ui
