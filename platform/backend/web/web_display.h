#pragma once
// The browser page's display: the screen in a canvas of the page, drawn by changed rectangles;
// pointer and keyboard events of the page queued for the program. Waiting for an event gives
// the browser its turn (through Asyncify) until the page queues one.

#include "platform/gfx/surface.h"
#include "platform/host/display.h"
#include "platform/ui/window.h"

#include <cstdint>
#include <vector>

namespace platform::backend {

class WebDisplay final : public host::Display {
  public:
    // A screen of `screen_size` in a picture that may hold `room` beside it.
    WebDisplay(ui::Size screen_size, ui::Size room);

    std::optional<host::InputEvent> next_event(bool wait) override;
    void present(const host::Frame& frame, const std::vector<ui::Rect>& changed) override;
    void set_title(std::string_view title) override;
    // Into the page's live region.
    void announce(std::string_view utf8) override;

  private:
    // Pixels handed to the canvas at once, at most.
    static constexpr int BandPixels = 128 * 1024;
    std::vector<std::uint8_t> rgba_; // one band's pixels in the canvas's byte order
    ui::Size shown_{};               // the part of the picture the page shows
};

} // namespace platform::backend
