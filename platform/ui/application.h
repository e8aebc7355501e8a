#pragma once
// The application: its title, the forms in order of creation (the first is the main form),
// the message loop, and the standard error box for exceptions that escape a handler.

#include "platform/base/geometry.h"
#include "platform/host/display.h"
#include "platform/ui/form.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class Screen;

class Application {
  public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    const std::string& title() const { return title_; }
    void set_title(std::string_view t);

    // Creates a form kept until the application ends; the first one is the main form. Its
    // creation handler runs here, guarded: an exception shows the error box, the form stays.
    template <typename T, typename... Args>
    T& create_form(Args&&... args) {
        auto form = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *form;
        forms_.push_back(std::move(form));
        if (!main_form_) set_main_form(ref);
        ref.create();
        return ref;
    }
    Form* main_form() const { return main_form_; }

    // Shows the main form and runs the message loop until the main form closes. On a display
    // that runs out of input (headless), returns when nothing is left to do.
    void run();
    void terminate() { terminated_ = true; }
    bool terminated() const { return terminated_; }

    // Paints what is pending, presents, and dispatches one event (waiting for it with `wait`).
    // Returns false when there was none.
    bool handle_message(bool wait);
    // Dispatches every pending event without waiting.
    void process_messages();
    // Paints every invalid window now and presents the screen.
    void process_paints();

    // The standard error box: the application title as caption, the exception's message, OK.
    void show_exception(std::exception_ptr e);

    // The nested loop of Form::show_modal.
    void run_modal(Form& f);

    // F1 in a form: the program opens its help at the topic given.
    std::function<void(long context)> on_help;
    // Asks for the help of the form's topic, where the program has a help.
    void help_for(const Form& f);

  private:
    // The first form: the host window takes its icon before anything can show a box.
    void set_main_form(Form& f);

    std::string title_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* main_form_ = nullptr;
    bool terminated_ = false;
    bool waited_ = false; // waited for input once
    int error_depth_ = 0;
};

bool has_application();
// The running application; throws std::logic_error before a display was started.
Application& application();

// The screen, the application and the display of one run. A backend makes one at start and
// ends it at exit; there is one at a time.
class Session {
  public:
    // `room`: what the picture holds beyond the screen (Screen).
    Session(std::unique_ptr<Display> display, Size screen_size, Size room = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Display& display() { return *display_; }

  private:
    std::unique_ptr<Display> display_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Application> application_;
};

} // namespace platform::ui
