// Input dispatch: mouse events to the window under the pointer (or the one holding the
// capture), keys to the focused control, and what the desktop does with both: activation,
// frames, captions, menus, modal loops.

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/screen.h"

namespace platform::ui {

// Routes one input event at a time to the frame tracker, an open menu, an icon, a form's frame or
// a control. For the mouse, a running frame tracking comes first, then an open menu, then the
// capturing window, and last whatever lies under the pointer. Everything that must outlast an
// event, such as held buttons, the pressed window or a lone Alt, lives in the Screen, so the
// struct is built anew per event. A key press and the text it produces arrive as separate events:
// key_down sets suppress_text_ when the key is used up, and text then drops what follows.
struct Dispatch {
    Screen& s;

    static unsigned button_bit(MouseButton b) {
        switch (b) {
        case MouseButton::Left:
            return shift::Left;
        case MouseButton::Right:
            return shift::Right;
        case MouseButton::Middle:
            return shift::Middle;
        }
        return 0;
    }

    // The modifier bits come from the event, the button bits from the screen's own record. That
    // record is updated before this is called, so a press includes its own button while a release
    // no longer does.
    MouseEvent event_for(Window& w, const InputEvent& e) const {
        const Point c = w.screen_to_client(e.pos);
        unsigned sh = (e.shift & (shift::Shift | shift::Alt | shift::Ctrl)) | s.buttons_;
        if (e.type == InputEvent::Type::MouseDown && e.clicks >= 2) sh |= shift::Double;
        return {c.x, c.y, e.button, sh, e.touch};
    }

    // The deepest visible control of `w` at a point of its client area; windowed children
    // lie above the graphic ones.
    static Window* control_at(Window& w, Point p) {
        // Children are searched from last to first, so the one added last counts as topmost.
        const auto& kids = w.children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Window& c = **it;
            // A disabled windowed child is still found here and so shields what lies beneath it;
            // press then ignores the click. Disabled graphic children are passed over in the
            // second loop, and the click reaches what is behind them.
            if (!c.is_windowed() || !c.visible() || !c.bounds().contains(p)) continue;
            const Rect a = c.client_area();
            // Shifts the point from this client area into the child's. A child at (10, 20) with
            // insets of 2 turns (15, 30) into (3, 8).
            const Point inner{p.x - c.left() - a.left, p.y - c.top() - a.top};
            // The point is on the child's own border, outside its client area, so none of its
            // children can be meant.
            if (!c.client_rect().contains(inner)) return &c;
            return control_at(c, inner);
        }
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
            Window& c = **it;
            if (c.is_windowed() || !c.visible() || !c.enabled() || !c.bounds().contains(p))
                continue;
            return control_at(c, {p.x - c.left(), p.y - c.top()});
        }
        return &w;
    }

    Form* icon_at(Point p) const {
        for (Form* f : s.icons_.forms())
            if (f->visible() && s.icon_rect(*f).contains(p)) return f;
        return nullptr;
    }

    // Focus moves before the control hears of the press, so handlers for leaving the old control
    // run ahead of mouse_down. Both pressed marks are also set first: the screen's directs later
    // moves and the release here, the window's lets Window::mouse_up recognise a click.
    void press(Window& target, const InputEvent& e) {
        if (!target.effectively_enabled()) return;
        if (target.is_windowed() && target.can_focus() && target.focus_on_click) target.set_focus();
        s.pressed_ = &target;
        target.pressed_ = true;
        const MouseEvent me = event_for(target, e);
        target.mouse_down(me);
        // The mouse_down handler may have ended the press, for instance by running a modal loop in
        // which the button was released; the double click is then dropped.
        if (e.clicks >= 2 && s.pressed_ == &target) target.double_click(me);
    }

    void mouse_down(const InputEvent& e) {
        // Recorded ahead of every early return, so that buttons_ stays right whoever takes the
        // press.
        s.buttons_ |= button_bit(e.button);
        if (s.tracking_->active()) return s.tracking_->mouse_down(e.pos);
        if (s.menus_->active()) return s.menus_->mouse_down(e.pos, e.clicks);
        if (s.capture_) return press(*s.capture_, e);
        if (Form* f = icon_at(e.pos)) {
            // An icon that may not take input still swallows the press; it does not fall through
            // to a form behind it.
            if (!s.accepts_input(*f)) return;
            s.activate_icon(*f);
            if (e.clicks >= 2)
                f->set_window_state(WindowState::Normal);
            else if (e.button == MouseButton::Left)
                s.menus_->start_icon(*f);
            return;
        }
        Form* f = s.form_at(e.pos);
        if (!f || !s.accepts_input(*f)) return;
        if (f != s.active_) s.activate(f);
        // Relative to the form's outer corner, as hit_test expects: a form at (100, 50) pressed at
        // (130, 90) gives (30, 40). The client insets come off in a second step.
        const Point wp{e.pos.x - f->left(), e.pos.y - f->top()};
        const FrameHit hit = f->hit_test(wp);
        if (hit == FrameHit::Client) {
            const Rect a = f->client_area();
            if (Window* t = control_at(*f, {wp.x - a.left, wp.y - a.top})) press(*t, e);
            return;
        }
        if (e.button != MouseButton::Left) return;
        frame_press(*f, hit, e);
    }

    void frame_press(Form& f, FrameHit hit, const InputEvent& e) {
        switch (hit) {
        case FrameHit::Caption:
            // A double click toggles between maximised and normal if there is a maximise box.
            // Without one it starts a move like a single click, and a maximised form is never
            // moved this way.
            if (e.clicks >= 2 && !f.maximize_box_rect().empty())
                f.set_window_state(f.window_state() == WindowState::Maximized
                                       ? WindowState::Normal
                                       : WindowState::Maximized);
            else if (f.window_state() != WindowState::Maximized)
                s.tracking_->begin_mouse(f, FrameTracker::Mode::Move, hit, e.pos);
            return;
        case FrameHit::SystemMenu:
            if (e.clicks >= 2)
                f.close();
            else
                s.menus_->start(f, MenuTracker::SystemMenu, true);
            return;
        case FrameHit::MinimizeBox:
            return s.tracking_->begin_button(f, 1);
        case FrameHit::MaximizeBox:
            return s.tracking_->begin_button(f, 2);
        case FrameHit::MenuBar: {
            const Rect bar = f.menu_bar_rect();
            // Relies on hit_test reporting MenuBar just for forms that have a main menu. The slots
            // are laid out at the bar's real width, and their rectangles are relative to the bar,
            // hence the double subtraction below.
            const auto slots = layout_menu_bar(*f.main_menu(), bar.width());
            const Point bp{e.pos.x - f.left() - bar.left, e.pos.y - f.top() - bar.top};
            for (std::size_t i = 0; i < slots.size(); ++i)
                if (slots[i].rect.contains(bp)) s.menus_->start(f, static_cast<int>(i), true);
            return;
        }
        case FrameHit::Nowhere:
        case FrameHit::Client:
            return;
        // Hits not named above are taken as sizing edges, so a new FrameHit value needs its own
        // case unless it should start sizing.
        default:
            return s.tracking_->begin_mouse(f, FrameTracker::Mode::Size, hit, e.pos);
        }
    }

    void mouse_move(const InputEvent& e) {
        s.cursor_ = e.pos;
        if (s.tracking_->active()) return s.tracking_->mouse_move(e.pos);
        if (s.menus_->active()) return s.menus_->mouse_move(e.pos, s.buttons_ != 0);
        // While a button is held, the pressed window keeps getting the moves even when the pointer
        // leaves it. Without capture or press, the control under the pointer gets them.
        Window* t = s.capture_ ? s.capture_ : (s.pressed_ && s.buttons_) ? s.pressed_ : nullptr;
        if (!t) {
            Form* f = s.form_at(e.pos);
            if (!f || !s.accepts_input(*f)) return;
            const Point wp{e.pos.x - f->left(), e.pos.y - f->top()};
            if (f->hit_test(wp) != FrameHit::Client) return;
            const Rect a = f->client_area();
            t = control_at(*f, {wp.x - a.left, wp.y - a.top});
        }
        if (t && t->effectively_enabled()) t->mouse_move(event_for(*t, e));
    }

    void mouse_up(const InputEvent& e) {
        s.cursor_ = e.pos;
        // Cleared before event_for reads the mask and before the test for the last button below.
        s.buttons_ &= ~button_bit(e.button);
        if (s.tracking_->active()) return s.tracking_->mouse_up(e.pos);
        if (s.menus_->active()) return s.menus_->mouse_up(e.pos);
        Window* t = s.capture_ ? s.capture_ : s.pressed_;
        if (!t) return;
        t->mouse_up(event_for(*t, e));
        // The press lasts until the last button is up: with left and right held, releasing the
        // right one leaves pressed_ in place. It is cleared after mouse_up because
        // Window::mouse_up reads it to decide on a click, and compared again because the handler
        // may have changed it.
        if (s.buttons_ == 0 && s.pressed_ == t) {
            t->pressed_ = false;
            s.pressed_ = nullptr;
        }
    }

    void start_menu_mode(Form& f) {
        // The layout serves just to tell whether the bar has any item; the huge width plays no
        // part in where anything is drawn. An empty bar falls back to the system menu.
        if (f.main_menu() && !layout_menu_bar(*f.main_menu(), 1 << 20).empty())
            s.menus_->start(f, 0, false);
        else if (!f.system_box_rect().empty())
            s.menus_->start(f, MenuTracker::SystemMenu, false);
    }

    // Returns false when no bar item matches, which leaves the key to the form's controls.
    bool open_bar_mnemonic(Form& f, int key) {
        if (!f.main_menu()) return false;
        const auto slots = layout_menu_bar(*f.main_menu(), f.menu_bar_rect().width());
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (!mnemonic_matches(slots[i].item->caption, key)) continue;
            s.menus_->start(f, static_cast<int>(i), true);
            // Highlights the first entry, as keyboard use does (a bar item without a drop-down
            // has already run).
            if (s.menus_->active()) s.menus_->key_down(keys::Down);
            return true;
        }
        return false;
    }

    void key_down(const InputEvent& e) {
        s.suppress_text_ = false;
        if (e.key == keys::Menu) {
            // Closing a menu does not set alt_alone_, so releasing the same key does not open menu
            // mode again.
            if (s.menus_->active())
                s.menus_->close();
            else
                s.alt_alone_ = true;
            return;
        }
        // Any other key pressed while Alt is down makes it a combination, and key_up will not
        // enter menu mode.
        s.alt_alone_ = false;
        const bool alt = e.shift & shift::Alt;
        if (s.tracking_->active()) {
            s.suppress_text_ = true;
            return s.tracking_->key_down(e.key);
        }
        // F1 asks for the help of the window in front, an open menu's included.
        if (e.key == keys::F1 && !(e.shift & (shift::Shift | shift::Alt | shift::Ctrl))) {
            // The form is fetched before the menu closes, while the tracker can still name it.
            Form* f = s.menus_->active() ? s.menus_->form() : s.active_;
            s.menus_->close();
            if (f && has_application()) application().help_for(*f);
            return;
        }
        if (s.menus_->active()) {
            s.suppress_text_ = true;
            return s.menus_->key_down(e.key);
        }
        Form* f = s.active_;
        if (!f) return icon_key(e);
        // The fixed combinations are tested before the general Alt branch, which would otherwise
        // try them as mnemonics.
        if (alt && e.key == keys::F4) return f->close();
        if (alt && e.key == keys::Space) {
            s.suppress_text_ = true;
            if (!f->system_box_rect().empty()) s.menus_->start(*f, MenuTracker::SystemMenu, true);
            return;
        }
        if (e.key == keys::F10 && !(e.shift & (shift::Shift | shift::Ctrl))) {
            s.suppress_text_ = true;
            return start_menu_mode(*f);
        }
        if (alt) {
            s.suppress_text_ = true;
            // The menu bar has precedence over a control with the same mnemonic. The text is
            // dropped even if neither matches.
            if (!open_bar_mnemonic(*f, e.key)) f->dispatch_mnemonic(e.key);
            return;
        }
        Window* t = s.focus_ ? s.focus_ : f;
        KeyEvent ke{e.key, e.shift};
        // The form and the control share one KeyEvent, so a key the previewing form alters reaches
        // the control altered, and one set to 0 goes no further.
        if ((previews(*f, *t) && f->key_down(ke)) ||
            (t->effectively_enabled() && t->key_down(ke))) {
            s.suppress_text_ = true;
            return;
        }
        // Dialog keys come last, so a control can keep them for itself. The form must still be
        // active, as a handler may have switched to another.
        if (ke.key != 0 && s.active_ == f && f->dialog_key(ke)) s.suppress_text_ = true;
    }

    // Whether the form sees a key before its focused control `t` does.
    static bool previews(Form& f, const Window& t) {
        // With no focused control the target is the form itself; the second test keeps it from
        // getting the key twice.
        return f.key_preview && &t != &f && f.effectively_enabled();
    }

    // Keys while a minimised window's icon is active: its menu and its closing, as for the
    // window itself.
    void icon_key(const InputEvent& e) {
        Form* f = s.active_icon_;
        if (!f || !s.accepts_input(*f)) return;
        const bool alt = e.shift & shift::Alt;
        if (alt && e.key == keys::F4) return f->close();
        if (alt && e.key == keys::Space) {
            s.suppress_text_ = true;
            s.menus_->start_icon(*f);
        }
    }

    void key_up(const InputEvent& e) {
        s.suppress_text_ = false;
        if (e.key == keys::Menu) {
            const bool alone = s.alt_alone_;
            s.alt_alone_ = false;
            if (alone && s.active_ && !s.menus_->active() && !s.tracking_->active())
                start_menu_mode(*s.active_);
            return;
        }
        if (s.menus_->active() || s.tracking_->active()) return;
        Window* t = s.focus_ ? s.focus_ : s.active_;
        if (!t || !t->effectively_enabled()) return;
        KeyEvent ke{e.key, e.shift};
        if (s.active_ && previews(*s.active_, *t) && s.active_->key_up(ke)) return;
        t->key_up(ke);
    }

    // Reads UTF-8: the lead byte gives the length, and each following byte adds six bits. C3 A4
    // has length 2, so C3 & 1F = 3, shifted to C0, joined with 24 gives E4. A stray continuation
    // byte passes as its own value, and a sequence cut off at the end yields the bits read so far.
    static std::vector<char32_t> decode(std::string_view t) {
        std::vector<char32_t> out;
        for (std::size_t i = 0; i < t.size();) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            const int n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
            char32_t cp = n == 1 ? c : c & (0x7F >> n);
            for (int k = 1; k < n && i + static_cast<std::size_t>(k) < t.size(); ++k)
                cp = (cp << 6) |
                     (static_cast<unsigned char>(t[i + static_cast<std::size_t>(k)]) & 0x3F);
            out.push_back(cp);
            i += static_cast<std::size_t>(n);
        }
        return out;
    }

    void text(const InputEvent& e) {
        if (s.suppress_text_) {
            s.suppress_text_ = false;
            return;
        }
        if (s.menus_->active() || s.tracking_->active()) return;
        Form* f = s.active_;
        if (!f) return;
        for (char32_t ch : decode(e.text)) {
            // Looked up again for every character, since handling one may move the focus.
            Window* t = s.focus_ ? s.focus_ : f;
            if (!t->effectively_enabled()) return;
            if ((previews(*f, *t) && f->text_input(ch)) || t->text_input(ch)) continue;
            // A letter the focused control does not take selects a control by its mnemonic.
            int key = 0;
            if (ch >= 'a' && ch <= 'z')
                key = static_cast<int>(ch - 'a' + 'A');
            else if ((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9'))
                key = static_cast<int>(ch);
            if (key && s.active_ == f) f->dispatch_mnemonic(key);
        }
    }
};

void Screen::handle(const InputEvent& e) {
    Dispatch d{*this};
    switch (e.type) {
    case InputEvent::Type::MouseMove:
        return d.mouse_move(e);
    case InputEvent::Type::MouseDown:
        // Set here because mouse_down, unlike the move and release handlers, does not record the
        // position itself.
        cursor_ = e.pos;
        return d.mouse_down(e);
    case InputEvent::Type::MouseUp:
        return d.mouse_up(e);
    case InputEvent::Type::KeyDown:
        return d.key_down(e);
    case InputEvent::Type::KeyUp:
        return d.key_up(e);
    case InputEvent::Type::Text:
        return d.text(e);
    case InputEvent::Type::Close:
        // Closing goes through the main form's close(), as Alt+F4 does for the active form; the
        // application is ended directly only when it has no main form.
        if (has_application() && application().main_form())
            application().main_form()->close();
        else if (has_application())
            application().terminate();
        return;
    }
}

} // namespace platform::ui
