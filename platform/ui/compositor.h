#pragma once
// The screen's picture as the display shows it: the parts changed since the last present,
// composed anew when asked for (by whoever knows what lies where) and handed to the display,
// into its own pixels where it offers them. Who keeps pixels of its own in the frame (a form
// that draws straight onto it) is told before the frame moves to another place.

#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/host/display.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::ui {

class Compositor {
  public:
    // Draws a part (screen coordinates) of the picture onto the frame.
    using ComposePart = std::function<void(gfx::Surface& frame, const Rect& part)>;
    // Called while the frame still holds its pixels, before it moves to another place.
    using FrameMoving = std::function<void()>;

    Compositor(Size size, FrameMoving moving) : size_(size), moving_(std::move(moving)) {}

    // Something may have changed anywhere on the picture.
    void touch() { dirty_ = full_damage_ = true; }
    // A part of the picture may have changed; presenting then recomposes and shows only such
    // parts.
    void touch(const Rect& r);
    // The parts that the next present will show (the whole screen after a change anywhere).
    std::vector<Rect> pending_damage() const;

    // The picture, with the changed parts composed.
    const gfx::Surface& frame(host::Display* display, const ComposePart& compose);
    // Hands the changed parts of the picture to the display; unless `now`, at most every 15 ms.
    void present(host::Display* display, bool now, const ComposePart& compose);
    // Counts the presents that showed changed pixels.
    int frames_presented() const { return frames_presented_; }

    // Where the picture is composed: the display's own pixels where it offers them.
    gfx::Surface& bind_frame(host::Display* display);
    // The frame as it was bound last (empty before the first bind).
    gfx::Surface& bound_frame() { return frame_; }
    const gfx::Surface& bound_frame() const { return frame_; }
    // The display is letting its pixels go: a frame there holds nothing from now on.
    void release_frame();

  private:
    Size size_;
    FrameMoving moving_;
    gfx::Surface frame_;
    bool dirty_ = true; // damaged parts not yet composed
    bool full_damage_ = true;
    std::vector<Rect> damage_; // changed since the last present
    bool first_present_ = true;
    std::uint32_t last_present_ = 0;
    int frames_presented_ = 0;
};

// The pixels of a surface as the display takes them.
host::Frame frame_of(gfx::Surface& s);

} // namespace platform::ui
