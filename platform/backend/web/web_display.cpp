#include "platform/backend/web/web_display.h"

#include "platform/ui/application.h"
#include "platform/ui/edit.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <emscripten.h>
#include <string>

namespace platform::backend {

namespace {

// The page's part lives in page.js: Module.dnk holds the canvas and the queue of events.

// clang-format off
EM_JS(void, dnk_canvas_size, (int width, int height, int room_width, int room_height), {
    Module.dnk.setScreenSize(width, height, room_width, room_height);
});

EM_JS(void, dnk_show_part, (int width, int height), { Module.dnk.showPart(width, height); });

// The array passed on is a view of the program's memory, tightly packed with 4 bytes a pixel and
// no padding between rows.
EM_JS(void, dnk_put_pixels, (const std::uint8_t* rgba, int x, int y, int width, int height), {
    Module.dnk.putPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height);
});

EM_JS(void, dnk_show_pixels, (int x, int y, int width, int height), {
    Module.dnk.showPixels(x, y, width, height);
});

EM_JS(void, dnk_set_title, (const char* title), { document.title = UTF8ToString(title); });

EM_JS(void, dnk_announce, (const char* text), { Module.dnk.announce(UTF8ToString(text)); });

// Fills fields[0..7] (type, x, y, button, clicks, key, shift, touch) and the text; 0 when none.
EM_JS(int, dnk_take_event, (int* fields, char* text, int text_size), {
    const e = Module.dnk.queue.shift();
    if (!e) return 0;
    const values = [e.type, e.x | 0, e.y | 0, e.button | 0, e.clicks | 0, e.key | 0, e.shift | 0,
                    e.touch ? 1 : 0];
    for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
    stringToUTF8(e.text || "", text, text_size);
    return 1;
});

EM_ASYNC_JS(void, dnk_wait_for_event, (), { await Module.dnk.nextEvent(); });

EM_JS(void, dnk_set_focus, (int dialog, int field), { Module.dnk.setFocus(!!dialog, !!field); });
// clang-format on

// Tells the page where the keyboard's input goes, so that it takes the keys for the game that
// the game uses there and opens the on-screen keyboard for an edit field.
void tell_focus() {
    if (!ui::has_screen()) return;
    ui::Screen& s = ui::screen();
    const ui::Form* main = ui::has_application() ? ui::application().main_form() : nullptr;
    // An open menu counts as a dialog, and so does any active form other than the main one. With
    // no application yet, main is null and every active form counts.
    const bool dialog = s.menus().active() || (s.active_form() && s.active_form() != main);
    const bool field = dynamic_cast<const ui::Edit*>(s.focus()) != nullptr;
    dnk_set_focus(dialog, field);
}

} // namespace

WebDisplay::WebDisplay(ui::Size screen_size, ui::Size room) : shown_(screen_size) {
    dnk_canvas_size(screen_size.width, screen_size.height, std::max(room.width, screen_size.width),
                    std::max(room.height, screen_size.height));
}

void WebDisplay::set_title(std::string_view title) {
    const std::string t(title);
    dnk_set_title(t.c_str());
}

void WebDisplay::announce(std::string_view utf8) {
    const std::string t(utf8);
    dnk_announce(t.c_str());
}

void WebDisplay::present(const host::Frame& pixels, const std::vector<ui::Rect>& changed) {
    const gfx::Surface frame =
        gfx::Surface::view(pixels.pixels, pixels.width, pixels.height, pixels.stride);
    for (const ui::Rect& c : changed) {
        const ui::Rect r = c.intersect(frame.bounds());
        if (r.empty()) continue;
        // A band of rows at a time: the page's copy of a whole screen would stay in its memory.
        const int rows = std::max(1, BandPixels / r.width());
        for (int top = r.top; top < r.bottom; top += rows) {
            const ui::Rect band{r.left, top, r.right, std::min(r.bottom, top + rows)};
            rgba_.resize(static_cast<std::size_t>(band.width()) * band.height() * 4);
            std::uint8_t* out = rgba_.data();
            for (int y = band.top; y < band.bottom; ++y) {
                const gfx::Pixel* row = frame.row(y);
                for (int x = band.left; x < band.right; ++x) {
                    const gfx::Pixel p = row[x];
                    *out++ = static_cast<std::uint8_t>(p >> 16);
                    *out++ = static_cast<std::uint8_t>(p >> 8);
                    *out++ = static_cast<std::uint8_t>(p);
                    *out++ = 255;
                }
            }
            dnk_put_pixels(rgba_.data(), band.left, band.top, band.width(), band.height());
        }
        dnk_show_pixels(r.left, r.top, r.width(), r.height());
    }
    // A window reaching into the room beside the screen shows it all, at a finer block.
    const ui::Size part = ui::screen().shown_part();
    if (part != shown_) {
        shown_ = part;
        dnk_show_part(part.width, part.height);
    }
}

std::optional<ui::InputEvent> WebDisplay::next_event(bool wait) {
    int fields[8] = {};
    char text[64] = {};
    while (!dnk_take_event(fields, text, sizeof text)) {
        if (!wait) return std::nullopt;
        tell_focus();
        dnk_wait_for_event();
    }
    ui::InputEvent e;
    e.type = static_cast<ui::InputEvent::Type>(fields[0]);
    e.pos = {fields[1], fields[2]};
    e.button = static_cast<ui::MouseButton>(fields[3]);
    e.clicks = fields[4] == 2 ? 2 : 1;
    e.key = fields[5];
    e.shift = static_cast<unsigned>(fields[6]);
    e.touch = fields[7] != 0;
    e.text = text;
    return e;
}

} // namespace platform::backend
