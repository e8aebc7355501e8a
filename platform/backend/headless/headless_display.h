#pragma once
// The headless display: an in-memory screen for tests. A test queues input (mouse, keys,
// text) at screen coordinates and runs the loop until it is idle. A loop that waits for input
// when none is left asks the test's script for more; the main loop then returns, a modal loop
// throws InputExhausted.

#include "platform/backend/headless/fake_clock.h"
#include "platform/gfx/surface.h"
#include "platform/host/display.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"
#include "platform/ui/window.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::backend {

class HeadlessDisplay final : public host::Display {
  public:
    std::optional<host::InputEvent> next_event(bool wait) override;
    void present(const host::Frame& frame, const std::vector<ui::Rect>& changed) override;
    void set_title(std::string_view title) override { title_ = std::string(title); }
    // An in-memory clipboard and selection that a test may fill and read.
    std::string clipboard_text() override { return clipboard_; }
    void set_clipboard_text(std::string_view utf8) override { clipboard_ = std::string(utf8); }
    std::string selection_text() override { return selection_; }
    void set_selection_text(std::string_view utf8) override { selection_ = std::string(utf8); }
    // What a screen reader would have said, in order.
    void announce(std::string_view utf8) override { announced_.emplace_back(utf8); }
    const std::vector<std::string>& announced() const { return announced_; }

    // Queued input, in screen coordinates.
    void move(ui::Point p);
    void mouse_down(ui::Point p, ui::MouseButton b = ui::MouseButton::Left, int clicks = 1);
    void mouse_up(ui::Point p, ui::MouseButton b = ui::MouseButton::Left);
    // Move, press and release.
    void click(ui::Point p, ui::MouseButton b = ui::MouseButton::Left);
    // The same by a finger.
    void tap(ui::Point p);
    // Two clicks, the second one a double click.
    void double_click(ui::Point p);
    void key_down(int key, unsigned shift = 0);
    void key_up(int key, unsigned shift = 0);
    // Press and release.
    void key(int key, unsigned shift = 0);
    void text(std::string_view utf8);
    // The host window's close.
    void close();
    void push(host::InputEvent e) { queue_.push_back(std::move(e)); }
    std::size_t pending() const { return queue_.size(); }

    // Called when a loop waits for input and none is queued, with the form whose modal loop
    // waits (nullptr for the main loop); it may queue more.
    void set_script(std::function<void(const ui::Form* modal)> script) {
        script_ = std::move(script);
    }

    const std::string& title() const { return title_; }
    int presents() const { return presents_; }
    const std::vector<ui::Rect>& last_changed() const { return last_changed_; }
    // What a host window would show: the parts of each presented frame that were said to change.
    const gfx::Surface& shown() const { return shown_; }

  private:
    std::deque<host::InputEvent> queue_;
    std::function<void(const ui::Form*)> script_;
    std::string title_;
    std::string clipboard_;
    std::string selection_;
    std::vector<std::string> announced_;
    int presents_ = 0;
    std::vector<ui::Rect> last_changed_;
    gfx::Surface shown_;
};

// A headless run: screen, application, display and a test's clock for the life of the object.
// Time stands still unless the test moves it, and every wait of the program takes none.
class HeadlessSession {
  public:
    explicit HeadlessSession(ui::Size screen_size = {1024, 768}, ui::Size room = {});
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    HeadlessDisplay& display() { return *display_; }
    FakeClock& clock() { return clock_; }
    ui::Screen& screen() { return ui::screen(); }
    ui::Application& app() { return ui::application(); }

    // Dispatches the queued input and paints; returns when nothing is left.
    void run_until_idle();
    // The whole screen, or one form's own pixels, as a PNG file.
    bool save_png(const std::string& host_path);
    bool save_png(const ui::Form& form, const std::string& host_path);

  private:
    FakeClock clock_;
    HeadlessDisplay* display_;
    ui::Session session_;
};

} // namespace platform::backend
