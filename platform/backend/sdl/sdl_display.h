#pragma once
// The SDL display: the screen in one resizable host window, at the largest whole scale that
// fits the window, centred on black, presented through the window's framebuffer (no OpenGL).
// Changed pixels are shown whenever the user-interface thread waits: for an event, in an
// explicit repaint, or in a busy wait on the tick counter. F11 and Alt+Enter switch full screen.

#include "platform/backend/sdl/host_window.h"
#include "platform/gfx/surface.h"
#include "platform/host/display.h"
#include "platform/ui/window.h"

#include <SDL.h>
#include <string>

namespace platform::backend {

class SdlDisplay final : public host::Display {
  public:
    // Opens the host window; throws std::runtime_error when there is no display.
    SdlDisplay(ui::Size screen_size, int scale, std::string_view title);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    std::optional<host::InputEvent> next_event(bool wait) override;
    void present(const host::Frame& frame, const std::vector<ui::Rect>& changed) override;
    // The window's framebuffer itself, where it holds the screen pixel for pixel in the
    // screen's pixel format. SDL makes a new one once the window's size changed and the old
    // one's pixels go with it: the screen is told the moment SDL learns of the change.
    host::Frame frame_buffer(ui::Size size) override;
    void set_title(std::string_view title) override;
    void set_icon(const host::Frame& icon) override;
    std::string clipboard_text() override;
    void set_clipboard_text(std::string_view utf8) override;
    std::string selection_text() override;
    void set_selection_text(std::string_view utf8) override;

    int scale() const { return scale_; }

  private:
    std::optional<host::InputEvent> translate(const SDL_Event& e);
    void show(const gfx::Surface& frame, const std::vector<ui::Rect>& changed);
    void copy(const gfx::Surface& frame, const ui::Rect& r, SDL_Surface* target) const;
    // Scale and place for the window's present size; the window around the screen is cleared
    // to black.
    void fit_to_window();
    // SDL's events as they come, before they are queued.
    static int watch(void* self, SDL_Event* e);
    void toggle_full_screen();

    SDL_Window* window_ = nullptr;
    ui::Size size_;
    int scale_ = 1;
    Rect shown_;                // where the scaled screen lies in the window
    bool whole_window_ = false; // the next present shows the whole window
    FullScreenKeys own_keys_;
};

// Maps an SDL key onto the desktop's key code (0 when it has none).
int key_code(SDL_Keycode k);

} // namespace platform::backend
