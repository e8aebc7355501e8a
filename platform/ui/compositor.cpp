#include "platform/ui/compositor.h"

#include <chrono>

namespace platform::ui {

namespace {

long long area(const Rect& r) {
    return static_cast<long long>(r.width()) * r.height();
}

} // namespace

void Compositor::touch(const Rect& r) {
    Rect part = r.intersect(Rect{0, 0, size_.width, size_.height});
    if (part.empty()) return;
    dirty_ = true;
    if (full_damage_) return;
    // Parts that overlap or lie side by side become one where that shows no more pixels than
    // the two would; so the squares of a moving image, or the old and the new place of an
    // outline's edge, are shown together.
    for (std::size_t i = 0; i < damage_.size();) {
        const Rect& known = damage_[i];
        if (known.intersect(part) == part) return;
        const Rect both = known.unite(part);
        const bool meet = !known.inflate(1, 1).intersect(part).empty();
        if (meet && area(both) <= area(known) + area(part)) {
            part = both;
            damage_.erase(damage_.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
            continue;
        }
        ++i;
    }
    damage_.push_back(part);
    // Beyond a few dozen parts, one rectangle around them costs less to track and show.
    if (damage_.size() > 32) {
        Rect all = damage_.front();
        for (const Rect& d : damage_) all = all.unite(d);
        damage_.assign(1, all);
    }
}

std::vector<Rect> Compositor::pending_damage() const {
    if (full_damage_) return {Rect{0, 0, size_.width, size_.height}};
    return damage_;
}

gfx::Surface& Compositor::bind_frame(host::Display* display) {
    const host::Frame buffer = display ? display->frame_buffer(size_) : host::Frame{};
    gfx::Surface target = buffer.pixels ? gfx::Surface::view(buffer.pixels, buffer.width,
                                                             buffer.height, buffer.stride)
                                        : gfx::Surface();
    const bool fits = target.width() == size_.width && target.height() == size_.height;
    if (fits && target.row(0) == frame_.row(0)) return frame_;
    if (!fits && frame_.width() == size_.width && !frame_.is_view()) return frame_;
    if (moving_ && frame_.width() > 0) moving_();
    // Another place to compose into holds none of the picture yet.
    frame_ = fits ? std::move(target) : gfx::Surface(size_.width, size_.height);
    touch();
    return frame_;
}

void Compositor::release_frame() {
    if (!frame_.is_view()) return; // the compositor's own pixels stay
    if (moving_) moving_();
    frame_ = gfx::Surface();
    touch();
}

const gfx::Surface& Compositor::frame(host::Display* display, const ComposePart& compose) {
    bind_frame(display);
    if (!dirty_) return frame_;
    for (const Rect& part : pending_damage()) compose(frame_, part);
    dirty_ = false;
    return frame_;
}

void Compositor::present(host::Display* display, bool now, const ComposePart& compose) {
    if (!display) return;
    // Not the tick counter: reading it runs the tick hook, which presents.
    const auto t =
        static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                       std::chrono::steady_clock::now().time_since_epoch())
                                       .count());
    if (!now && !first_present_ && t - last_present_ < 15) return;
    if (!full_damage_ && damage_.empty()) return;
    frame(display, compose);
    const std::vector<Rect> changed = pending_damage();
    damage_.clear();
    full_damage_ = false;
    last_present_ = t;
    first_present_ = false;
    ++frames_presented_;
    display->present(frame_of(frame_), changed);
}

host::Frame frame_of(gfx::Surface& s) {
    return {s.height() ? s.row(0) : nullptr, s.width(), s.height(), s.stride()};
}

} // namespace platform::ui
