/*
 * Shows a picture of fixed size in a resizable SDL window at a whole-number scale, and turns SDL's
 * events into the desktop's input events. The scale and the picture's place in the window are
 * shared state: drawing uses them to place pixels, event translation to map the pointer back to
 * the picture. A frame is either copied into the window's framebuffer or, where size and pixel
 * layout match, composed there directly. Expose and size events are dealt with during translation,
 * which refits the picture and redraws it whole.
 */
#include "platform/backend/sdl/sdl_display.h"

#include "platform/backend/host_screen.h"
#include "platform/backend/sdl/host_window.h"
#include "platform/backend/sdl/host_window_x11.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform::backend {

using ui::InputEvent;

// A scale below 1 is raised to 1, so the divisions by the scale in copy cannot meet zero.
SdlDisplay::SdlDisplay(ui::Size screen_size, int scale, std::string_view title)
    : size_(screen_size), scale_(std::max(1, scale)) {
    const std::string t(title);
    // Created hidden, so that its top-level properties are set before the window is first shown.
    window_ = SDL_CreateWindow(t.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size_.width * scale_, size_.height * scale_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!window_) throw std::runtime_error(SDL_GetError());
    // The minimum is the picture unscaled: a window opened at scale 2 can be shrunk until the
    // picture fits once.
    SDL_SetWindowMinimumSize(window_, size_.width, size_.height);
    make_ordinary_top_level(window_);
    SDL_ShowWindow(window_);
    // Until the first refit the picture fills the window from its corner: 640 by 480 at scale 2
    // covers 1280 by 960.
    shown_ = Rect::from_size(0, 0, size_.width * scale_, size_.height * scale_);
    // SDL keeps this pointer, so the object has to stay at its address until the destructor
    // removes the watch.
    SDL_AddEventWatch(watch, this);
    SDL_StartTextInput();
}

// The watch goes first: destroying the window can raise events, which must not reach an object on
// its way out.
SdlDisplay::~SdlDisplay() {
    SDL_DelEventWatch(watch, this);
    SDL_StopTextInput();
    if (window_) SDL_DestroyWindow(window_);
}

// SDL calls this as an event is added to its queue, before next_event sees it, so the screen gives
// up the framebuffer before anything draws into the old one. SDL ignores a watch's return value.
int SdlDisplay::watch(void* self, SDL_Event* e) {
    // SDL has just let the framebuffer go stale; the next look at it makes a new one.
    const auto* d = static_cast<SdlDisplay*>(self);
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
        e->window.windowID == SDL_GetWindowID(d->window_) && ui::has_screen())
        ui::screen().frame_buffer_leaving();
    return 0;
}

void SdlDisplay::set_title(std::string_view title) {
    const std::string t(title);
    SDL_SetWindowTitle(window_, t.c_str());
}

// SDL hands over an allocated string: it is copied and then released with SDL_free. A null result
// gives an empty string.
std::string SdlDisplay::clipboard_text() {
    char* text = SDL_GetClipboardText();
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

void SdlDisplay::set_clipboard_text(std::string_view utf8) {
    const std::string t(utf8);
    SDL_SetClipboardText(t.c_str());
}

// The primary selection is the text last marked, which X11 pastes with the middle button; it is
// kept apart from the clipboard.
std::string SdlDisplay::selection_text() {
    char* text = SDL_GetPrimarySelectionText();
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

void SdlDisplay::set_selection_text(std::string_view utf8) {
    const std::string t(utf8);
    SDL_SetPrimarySelectionText(t.c_str());
}

// Draws the part r of the picture, given in picture coordinates, with each pixel as a block of s
// by s. At scale 3 with the picture's left edge at 10, pixel 4 fills columns 22 to 24.
void SdlDisplay::copy(const gfx::Surface& frame, const ui::Rect& r, SDL_Surface* target) const {
    // True when the target stores pixels as the picture does, so that values can be copied without
    // SDL_MapRGB.
    const bool direct = target->format->BytesPerPixel == 4 && target->format->Rmask == 0xFF0000 &&
                        target->format->Gmask == 0x00FF00 && target->format->Bmask == 0x0000FF;
    const int s = scale_;
    const int ox = shown_.left, oy = shown_.top;
    for (int y = r.top; y < r.bottom; ++y) {
        const gfx::Pixel* src = frame.row(y);
        for (int dy = 0; dy < s; ++dy) {
            const int ty = oy + y * s + dy;
            // Rows are drawn downwards, so the first one below the target's end finishes the whole
            // copy.
            if (ty >= target->h) return;
            auto* row = reinterpret_cast<std::uint8_t*>(target->pixels) + ty * target->pitch +
                        ox * target->format->BytesPerPixel;
            // Only blocks that fit whole are drawn: a target 1000 wide at scale 3 with no offset
            // takes 333 pixels of a row.
            const int right = std::min(r.right, (target->w - ox) / s);
            if (direct && s == 1) {
                // The clipped right edge can lie left of r.left; without the max, the negative
                // count would turn into a huge size.
                std::memcpy(row + r.left * 4, src + r.left,
                            static_cast<std::size_t>(std::max(0, right - r.left)) * 4);
                continue;
            }
            for (int x = r.left; x < right; ++x) {
                const gfx::Pixel p = src[x];
                const Uint32 v = direct ? p
                                        : SDL_MapRGB(target->format, (p >> 16) & 0xFF,
                                                     (p >> 8) & 0xFF, p & 0xFF);
                for (int dx = 0; dx < s; ++dx) {
                    std::uint8_t* at = row + (x * s + dx) * target->format->BytesPerPixel;
                    // Only as many bytes as a target pixel has are written, so a narrower format's
                    // neighbours stay untouched.
                    std::memcpy(at, &v, target->format->BytesPerPixel);
                }
            }
        }
    }
}

// Lends the window's own pixels for composing in place, or an empty frame when any condition
// fails. The picture must then be exactly the window's size, at scale 1, in 32-bit pixels of the
// same layout, on a surface that needs no locking. SDL owns the memory, and a size change makes it
// stale.
host::Frame SdlDisplay::frame_buffer(ui::Size size) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target || scale_ != 1 || SDL_MUSTLOCK(target) || target->w != size.width ||
        target->h != size.height || target->format->BytesPerPixel != 4 ||
        target->format->Rmask != 0xFF0000 || target->format->Gmask != 0x00FF00 ||
        target->format->Bmask != 0x0000FF || target->pitch % 4 != 0)
        return {};
    // SDL's pitch is in bytes, the frame's stride in pixels: 2560 becomes 640.
    return {static_cast<gfx::Pixel*>(target->pixels), target->w, target->h, target->pitch / 4};
}

void SdlDisplay::present(const host::Frame& frame, const std::vector<ui::Rect>& changed) {
    show(gfx::Surface::view(frame.pixels, frame.width, frame.height, frame.stride), changed);
}

void SdlDisplay::show(const gfx::Surface& frame, const std::vector<ui::Rect>& changed) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // A picture composed into the framebuffer is there already.
    const bool in_place = frame.height() > 0 && frame.row(0) == target->pixels;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    std::vector<SDL_Rect> rects;
    rects.reserve(changed.size());
    for (const ui::Rect& r : changed) {
        if (!in_place) copy(frame, r, target);
        // The rectangles are needed for a picture composed in place too, as SDL must be told what
        // to update. At scale 2 with the picture's left edge at 40, columns 10 to 30 become x 60
        // and width 40.
        rects.push_back({shown_.left + r.left * scale_, shown_.top + r.top * scale_,
                         r.width() * scale_, r.height() * scale_});
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    // A window fitted anew is shown whole, black around the picture, in one update.
    if (std::exchange(whole_window_, false))
        SDL_UpdateWindowSurface(window_);
    else
        SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

// Returns 0 for a key without a counterpart, and translate drops it. The ranges rely on SDL
// numbering letters, digits and F1 to F12 consecutively: SDLK_c gives 'C', SDLK_F3 gives F1 + 2.
// Left and right variants of a modifier become one key.
int key_code(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return 'A' + static_cast<int>(k - SDLK_a);
    if (k >= SDLK_0 && k <= SDLK_9) return '0' + static_cast<int>(k - SDLK_0);
    if (k >= SDLK_F1 && k <= SDLK_F12) return ui::keys::F1 + static_cast<int>(k - SDLK_F1);
    switch (k) {
    case SDLK_BACKSPACE:
        return ui::keys::Back;
    case SDLK_TAB:
        return ui::keys::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return ui::keys::Return;
    case SDLK_ESCAPE:
        return ui::keys::Escape;
    case SDLK_SPACE:
        return ui::keys::Space;
    case SDLK_PAGEUP:
        return ui::keys::Prior;
    case SDLK_PAGEDOWN:
        return ui::keys::Next;
    case SDLK_END:
        return ui::keys::End;
    case SDLK_HOME:
        return ui::keys::Home;
    case SDLK_LEFT:
        return ui::keys::Left;
    case SDLK_UP:
        return ui::keys::Up;
    case SDLK_RIGHT:
        return ui::keys::Right;
    case SDLK_DOWN:
        return ui::keys::Down;
    case SDLK_INSERT:
        return ui::keys::Insert;
    case SDLK_DELETE:
        return ui::keys::Delete;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return ui::keys::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return ui::keys::Control;
    case SDLK_LALT:
    case SDLK_RALT:
        return ui::keys::Menu;
    default:
        return 0;
    }
}

namespace {

unsigned modifiers(Uint16 mod) {
    unsigned s = 0;
    if (mod & KMOD_SHIFT) s |= ui::shift::Shift;
    if (mod & KMOD_ALT) s |= ui::shift::Alt;
    if (mod & KMOD_CTRL) s |= ui::shift::Ctrl;
    return s;
}

ui::MouseButton button_of(Uint8 b) {
    if (b == SDL_BUTTON_RIGHT) return ui::MouseButton::Right;
    if (b == SDL_BUTTON_MIDDLE) return ui::MouseButton::Middle;
    return ui::MouseButton::Left;
}

} // namespace

// An empty result means that the event was dealt with here or is of no interest; next_event then
// goes on to the next one.
std::optional<InputEvent> SdlDisplay::translate(const SDL_Event& e) {
    InputEvent out;
    switch (e.type) {
    case SDL_QUIT:
        out.type = InputEvent::Type::Close;
        return out;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
            out.type = InputEvent::Type::Close;
            return out;
        }
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // The host lost what it showed, or a new framebuffer holds nothing: the whole
            // picture again, fitted to the window as it is now.
            fit_to_window();
            ui::screen().touch();
            const gfx::Surface& frame = ui::screen().frame();
            show(frame, {frame.bounds()});
        }
        return std::nullopt;
    case SDL_MOUSEMOTION:
        out.type = InputEvent::Type::MouseMove;
        out.pos = screen_point({e.motion.x, e.motion.y}, shown_, scale_);
        // SDL's mouse events carry no modifier state, so the current one is asked for.
        out.shift = modifiers(static_cast<Uint16>(SDL_GetModState()));
        return out;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Other buttons are dropped here, since button_of would report them as the left one.
        if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT &&
            e.button.button != SDL_BUTTON_MIDDLE)
            return std::nullopt;
        out.type =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        out.pos = screen_point({e.button.x, e.button.y}, shown_, scale_);
        out.button = button_of(e.button.button);
        // SDL counts on through a run of clicks; 1, 2, 3, 4 becomes 1, 2, 1, 2, so a third quick
        // click starts a new pair.
        out.clicks = e.button.clicks % 2 == 0 ? 2 : 1;
        out.shift = modifiers(static_cast<Uint16>(SDL_GetModState()));
        // A touch screen's taps come as the mouse's, marked.
        out.touch = e.button.which == SDL_TOUCH_MOUSEID;
        return out;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const int key = key_code(e.key.keysym.sym);
        if (!key) return std::nullopt;
        out.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        out.key = key;
        out.shift = modifiers(e.key.keysym.mod);
        // The filter sees presses and releases alike, because it has to swallow the release that
        // belongs to a toggle.
        switch (own_keys_.filter(e.type == SDL_KEYDOWN, key, out.shift)) {
        case FullScreenKeys::Action::Toggle:
            toggle_full_screen();
            return std::nullopt;
        case FullScreenKeys::Action::Swallow:
            return std::nullopt;
        case FullScreenKeys::Action::Pass:
            return out;
        }
        return out;
    }
    case SDL_TEXTINPUT:
        out.type = InputEvent::Type::Text;
        // Typed characters arrive here apart from their key events, so a letter key can give both
        // a KeyDown and a Text.
        out.text = e.text.text;
        return out;
    default:
        return std::nullopt;
    }
}

void SdlDisplay::fit_to_window() {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // Centred in what the screen shows of the window; the framebuffer can be larger, as when
    // SDL takes the screen's size for a full screen that no window manager grants.
    Size window{target->w, target->h};
    // The smaller of both sizes counts on each axis: a surface of 1920 by 1080 in a window shown
    // at 1280 by 720 is fitted to 1280 by 720.
    if (const auto shown = size_on_screen(window_))
        window = {std::min(window.width, shown->width), std::min(window.height, shown->height)};
    // The scale comes first, as the picture's place is worked out from it.
    scale_ = fitting_scale(window, size_);
    shown_ = shown_rect(window, size_, scale_);
    // Shown with the picture, in the next present: the old picture stays until then, and the
    // screen's place keeps what the screen composed there.
    const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
    for (const Rect& band : subtract(Rect{0, 0, target->w, target->h}, {shown_})) {
        SDL_Rect r{band.left, band.top, band.width(), band.height()};
        SDL_FillRect(target, &r, black);
    }
    // The black bands are in no list of changed rectangles, so the next show has to update the
    // entire window once.
    whole_window_ = true;
}

// The desktop variant keeps the screen's resolution. Scale and place are not touched here: the
// size event that follows refits them.
void SdlDisplay::toggle_full_screen() {
    const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Leaving full screen, SDL marks the window transient again where it can.
    make_ordinary_top_level(window_);
}

void SdlDisplay::set_icon(const host::Frame& frame) {
    const gfx::Surface icon =
        gfx::Surface::view(frame.pixels, frame.width, frame.height, frame.stride);
    if (icon.width() <= 0 || icon.height() <= 0) return;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32,
                                                    SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    for (int y = 0; y < icon.height(); ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        // The picture's top byte is replaced by full opacity, so 0x00123456 becomes 0xFF123456;
        // otherwise the icon could come out transparent.
        for (int x = 0; x < icon.width(); ++x) row[x] = 0xFF000000u | (icon.row(y)[x] & 0xFFFFFFu);
    }
    // SDL makes its own copy of the icon, so the surface can be freed at once.
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

namespace {

// Pointer moves queued one after the other with the same buttons held become the last of
// them: whoever follows the pointer needs only where it is now.
void skip_to_last_motion(SDL_Event& e) {
    // The head of the queue is peeked at whatever its type, and removed only if it is a matching
    // move. Moves to 10, 12 and 15 followed by a press become the move to 15 and then the press; a
    // move after the press is never pulled ahead of it.
    SDL_Event next;
    while (SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 &&
           next.type == SDL_MOUSEMOTION && next.motion.state == e.motion.state &&
           next.motion.windowID == e.motion.windowID &&
           SDL_PeepEvents(&next, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_MOUSEMOTION) == 1)
        e = next;
}

} // namespace

// Without waiting, an empty result means that the queue has run out; with waiting, that
// SDL_WaitEvent failed.
std::optional<InputEvent> SdlDisplay::next_event(bool wait) {
    SDL_Event e;
    for (;;) {
        const int got = wait ? SDL_WaitEvent(&e) : SDL_PollEvent(&e);
        if (!got) return std::nullopt;
        if (e.type == SDL_MOUSEMOTION) skip_to_last_motion(e);
        // Events that translate to nothing, such as a redraw or a full-screen toggle, do not end
        // the call: the loop takes the next one.
        if (auto out = translate(e)) return out;
    }
}

} // namespace platform::backend
