/*
 * Runs the program's input: a main loop, and a nested one per modal form, both built on
 * handle_message, which paints, presents and passes one event to the screen. Exceptions handed to
 * show_exception end in an error box, or on stderr once boxes are nested too deep. A session
 * builds the screen before the application and takes them down in the opposite order, because the
 * application's methods call screen().
 */
#include "platform/ui/application.h"

#include "platform/gfx/font.h"
#include "platform/texts/platform_texts.h"
#include "platform/ui/frame_tracker.h"
#include "platform/ui/menu_tracker.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/spoken.h"

#include <cstdio>
#include <stdexcept>

namespace platform::ui {

namespace {

Application* current = nullptr;

} // namespace

bool has_application() {
    return current != nullptr;
}

Application& application() {
    if (!current) throw std::logic_error("no display has been started");
    return *current;
}

Application::Application() {
    current = this;
}

// Cleared last, so that a form's destructor can still call application(). The comparison leaves
// the pointer alone if another application has since replaced this one.
Application::~Application() {
    // Forms go in the reverse order of their creation.
    while (!forms_.empty()) forms_.pop_back();
    if (current == this) current = nullptr;
}

void Application::set_title(std::string_view t) {
    title_ = std::string(t);
    if (Display* d = screen().display()) d->set_title(title_);
}

void Application::set_main_form(Form& f) {
    main_form_ = &f;
    if (Display* d = screen().display()) {
        gfx::Surface icon = f.icon;
        d->set_icon(frame_of(icon));
    }
}

void Application::run() {
    if (main_form_ && !main_form_->visible() && !terminated_) main_form_->show();
    while (!terminated_ && handle_message(true)) {
    }
    // handle_message paints before it dispatches, so what the last event changed is still
    // unpainted here.
    process_paints();
}

bool Application::handle_message(bool wait) {
    Screen& s = screen();
    Display* d = s.display();
    s.paint_all();
    if (!d) return false;
    // Asked without waiting first, to tell an empty queue from a busy one: present(true) is kept
    // for the moment before a wait, and pending events get present(false).
    std::optional<InputEvent> e = d->next_event(false);
    if (!e) {
        // Nothing pending: show everything before waiting.
        s.present(true);
        if (!wait) return false;
        // The program's first wait: the glyphs of what its start drew are kept for the next.
        if (!waited_) {
            waited_ = true;
            gfx::keep_glyphs();
        }
        e = d->next_event(true);
        if (!e) return false;
    } else {
        s.present(false);
    }
    s.handle(*e);
    return true;
}

void Application::process_messages() {
    while (handle_message(false)) {
    }
}

void Application::process_paints() {
    screen().paint_all();
    screen().present(true);
}

void Application::run_modal(Form& f) {
    Screen& s = screen();
    s.release_capture();
    s.menus().close();
    s.tracking().cancel();
    Form* previous = s.active_form();
    // Cleared before show(), so that a result set by a handler while the form opens still ends the
    // loop.
    f.modal_result_ = mrNone;
    f.modal_ = true;
    s.push_modal(&f);
    // A destructor does the undoing, so it also happens when the loop is left by an exception. The
    // modal form is popped before the previous one is asked whether it accepts input.
    struct Restore {
        Screen& s;
        Form& f;
        Form* previous;
        ~Restore() {
            f.modal_ = false;
            s.pop_modal(&f);
            if (f.visible()) f.hide();
            if (previous && previous != &f && previous->visible() &&
                previous->window_state() != WindowState::Minimized && s.accepts_input(*previous))
                s.activate(previous);
        }
    } restore{s, f, previous};
    f.show();
    // A screen reader hears what the dialog says as it opens.
    announce(spoken_text(f));
    for (;;) {
        if (terminated_) {
            if (f.modal_result_ == mrNone) f.modal_result_ = mrCancel;
            return;
        }
        if (f.modal_result_ != mrNone) {
            // Kept aside and put back after closing, so the caller gets the value that ended the
            // loop. If the form refuses to close and stays visible, the result is cleared;
            // otherwise the next pass would try to close it again at once.
            const int result = f.modal_result_;
            f.modal_ = false;
            const bool closed = f.do_close();
            f.modal_ = true;
            if (closed || !f.visible()) {
                f.modal_result_ = result;
                return;
            }
            f.modal_result_ = mrNone;
            continue;
        }
        if (handle_message(true)) continue;
        // Without input nobody can answer the form, so the loop throws instead of spinning or
        // inventing a result.
        throw InputExhausted("the modal loop of \"" + f.caption() + "\" has no input left");
    }
}

void Application::help_for(const Form& f) {
    if (!on_help) return;
    try {
        on_help(f.help_context);
    } catch (...) {
        show_exception(std::current_exception());
    }
}

void Application::show_exception(std::exception_ptr e) {
    std::string message;
    try {
        std::rethrow_exception(e);
    } catch (const InputExhausted&) {
        // Passed on so that it ends the waiting loops: an error box would need input too.
        throw;
    } catch (const std::exception& ex) {
        message = ex.what();
    } catch (...) {
        message = texts::get(texts::Text::UnknownError);
    }
    // The error box ends its message with a full stop, as the old form library did.
    if (!message.empty() && message.back() != '.') message += '.';
    // Depths 0 to 2 still get a box; a fourth nested error goes to stderr.
    if (error_depth_ >= 3) {
        // An error box whose own handlers fail again is not stacked up without end.
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
        return;
    }
    ++error_depth_;
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depth{error_depth_};
    message_box(message, title_, MB_OK | MB_ICONSTOP);
}

void report_exception(std::exception_ptr e) {
    if (has_application() && has_screen()) return application().show_exception(e);
    std::rethrow_exception(e);
}

Session::Session(std::unique_ptr<Display> display, Size screen_size, Size room)
    : display_(std::move(display)) {
    if (has_screen()) throw std::logic_error("a display is already running");
    screen_ = std::make_unique<Screen>(screen_size, room);
    screen_->set_display(display_.get());
    application_ = std::make_unique<Application>();
}

Session::~Session() {
    gfx::keep_glyphs();
    application_.reset();
    // The screen holds a plain pointer to the display, which as a member is destroyed only after
    // this body.
    screen_.reset();
}

} // namespace platform::ui
