#pragma once
// What a backend gives the screen: input events in screen coordinates, and a place to show the
// screen's pixels. The SDL backend shows them in a host window; the headless one keeps them.

#include "platform/base/geometry.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::host {

enum class MouseButton { Left, Right, Middle };

struct InputEvent {
    enum class Type { MouseMove, MouseDown, MouseUp, KeyDown, KeyUp, Text, Close };
    Type type = Type::MouseMove;
    Point pos; // mouse events: screen coordinates
    MouseButton button = MouseButton::Left;
    int clicks = 1;     // 2 for the second press of a double click
    bool touch = false; // mouse events: a finger's or a pen's, not a mouse's
    int key = 0;        // the desktop's virtual key code (platform::ui::keys)
    unsigned shift = 0; // platform::ui::shift bits: Shift, Alt, Ctrl held
    std::string text;   // Text: UTF-8
};

// A modal loop waited for input, but the display's input has ended.
class InputExhausted : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Pixels in memory: `height` rows of `width` pixels (0x00RRGGBB), `stride` pixels apart.
struct Frame {
    std::uint32_t* pixels = nullptr;
    int width = 0, height = 0, stride = 0;
};

class Display {
  public:
    virtual ~Display() = default;
    // The next input event; with `wait`, blocks until there is one. None without `wait` when
    // nothing is pending; none with `wait` only when the display's input has ended for good.
    virtual std::optional<InputEvent> next_event(bool wait) = 0;
    // Shows the screen's pixels, which it only reads; `changed` lists the parts that differ
    // from the last frame.
    virtual void present(const Frame& frame, const std::vector<Rect>& changed) = 0;
    // Where the screen may compose its picture of `size`: pixels that present then shows
    // without copying them. No pixels where the display has none (the screen keeps a picture of
    // its own then). A different place than last time holds none of the picture.
    virtual Frame frame_buffer(Size) { return {}; }
    // The application's title, for the host window.
    virtual void set_title(std::string_view) {}
    // The main form's icon, for the host window: `frame` read during the call only.
    virtual void set_icon(const Frame&) {}
    // The host desktop's clipboard as UTF-8 text; empty when it holds none.
    virtual std::string clipboard_text() { return {}; }
    virtual void set_clipboard_text(std::string_view) {}
    // The host's selection that a middle click pastes (X's PRIMARY): the text selected last,
    // here or in another program. Empty, and setting it does nothing, where the host has none.
    virtual std::string selection_text() { return {}; }
    virtual void set_selection_text(std::string_view) {}
    // A line for the player's screen reader, said as it comes (the page's live region); a
    // display without one says nothing.
    virtual void announce(std::string_view) {}
};

} // namespace platform::host
