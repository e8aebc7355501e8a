/*
 * Plays both ends of a host window in memory. The input methods build events and push them to the
 * back of one queue, from which next_event hands them out in order; present copies the changed
 * parts of each frame into a picture that tests can inspect. HeadlessSession ties such a display
 * to the application and a test's clock, and its run_until_idle drives the queued input through
 * the program.
 */
#include "platform/backend/headless/headless_display.h"

#include "platform/ui/form.h"

namespace platform::backend {

using ui::InputEvent;

std::optional<InputEvent> HeadlessDisplay::next_event(bool wait) {
    if (queue_.empty() && wait) {
        // A loop waits: the script may queue more, or the input has ended.
        const auto& modal = ui::screen().modal_stack();
        const ui::Form* waiting = modal.empty() ? nullptr : modal.back();
        if (script_) script_(waiting);
        if (queue_.empty() && waiting)
            throw ui::InputExhausted("headless display: the modal loop of \"" + waiting->caption() +
                                     "\" waits for input, but the test queued none");
    }
    // Still empty in two cases: a poll without wait, which never asks the script, or the main loop
    // waiting after the script added nothing.
    if (queue_.empty()) return std::nullopt;
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    return e;
}

void HeadlessDisplay::present(const host::Frame& pixels, const std::vector<ui::Rect>& changed) {
    // Only borrows the caller's pixels; the blits below copy what is kept, so no pointer to them
    // outlives the call.
    const gfx::Surface frame =
        gfx::Surface::view(pixels.pixels, pixels.width, pixels.height, pixels.stride);
    ++presents_;
    last_changed_ = changed;
    // A new size starts a new picture: nothing of the old one carries over, and only the parts
    // listed in changed are filled.
    if (shown_.width() != frame.width() || shown_.height() != frame.height())
        shown_ = gfx::Surface(frame.width(), frame.height());
    // Copies just the listed parts, so a change the screen fails to report stays visible as old
    // pixels in shown_.
    for (const ui::Rect& r : changed) gfx::blit(shown_, {r.left, r.top}, frame, r, r);
}

void HeadlessDisplay::move(ui::Point p) {
    InputEvent e;
    e.type = InputEvent::Type::MouseMove;
    e.pos = p;
    push(e);
}

void HeadlessDisplay::mouse_down(ui::Point p, ui::MouseButton b, int clicks) {
    InputEvent e;
    e.type = InputEvent::Type::MouseDown;
    e.pos = p;
    e.button = b;
    e.clicks = clicks;
    push(e);
}

void HeadlessDisplay::mouse_up(ui::Point p, ui::MouseButton b) {
    InputEvent e;
    e.type = InputEvent::Type::MouseUp;
    e.pos = p;
    e.button = b;
    push(e);
}

void HeadlessDisplay::tap(ui::Point p) {
    for (const InputEvent::Type t :
         {InputEvent::Type::MouseMove, InputEvent::Type::MouseDown, InputEvent::Type::MouseUp}) {
        InputEvent e;
        e.type = t;
        e.pos = p;
        e.touch = true;
        push(e);
    }
}

void HeadlessDisplay::click(ui::Point p, ui::MouseButton b) {
    move(p);
    mouse_down(p, b);
    mouse_up(p, b);
}

// Queues five events: move, press, release, then a press with clicks 2 and its release.
void HeadlessDisplay::double_click(ui::Point p) {
    click(p);
    mouse_down(p, ui::MouseButton::Left, 2);
    mouse_up(p);
}

void HeadlessDisplay::key_down(int key, unsigned shift) {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = key;
    e.shift = shift;
    push(e);
}

void HeadlessDisplay::key_up(int key, unsigned shift) {
    InputEvent e;
    e.type = InputEvent::Type::KeyUp;
    e.key = key;
    e.shift = shift;
    push(e);
}

void HeadlessDisplay::key(int key, unsigned shift) {
    key_down(key, shift);
    key_up(key, shift);
}

void HeadlessDisplay::text(std::string_view utf8) {
    InputEvent e;
    e.type = InputEvent::Type::Text;
    e.text = std::string(utf8);
    push(e);
}

void HeadlessDisplay::close() {
    InputEvent e;
    e.type = InputEvent::Type::Close;
    push(e);
}

namespace {

// Ownership goes out with the return value, while the plain pointer left in out lets the session
// still reach the display.
std::unique_ptr<HeadlessDisplay> make_display(HeadlessDisplay*& out) {
    auto d = std::make_unique<HeadlessDisplay>();
    out = d.get();
    return d;
}

} // namespace

// display_ must be declared before session_: its nullptr is set first, then make_display
// overwrites it while session_ is built. In the other order the nullptr would wipe out the
// pointer. On destruction session_ goes first, with the clock still installed.
HeadlessSession::HeadlessSession(ui::Size screen_size, ui::Size room)
    : display_(nullptr), session_(make_display(display_), screen_size, room) {}

HeadlessSession::~HeadlessSession() = default;

// Messages come before paints, so that the picture includes what the input changed.
void HeadlessSession::run_until_idle() {
    ui::application().process_messages();
    ui::application().process_paints();
}

// Dispatches and paints nothing itself; input still queued shows in the file only after
// run_until_idle.
bool HeadlessSession::save_png(const std::string& host_path) {
    return gfx::write_png(ui::screen().frame(), host_path);
}

bool HeadlessSession::save_png(const ui::Form& form, const std::string& host_path) {
    return gfx::write_png(form.picture(), host_path);
}

} // namespace platform::backend
