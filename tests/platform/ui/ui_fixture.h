#pragma once
// A headless screen for each test, with helpers to reach windows by their client coordinates.

#include "platform/backend/headless/headless_display.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace ui_test {

using namespace platform::ui;
using platform::backend::HeadlessDisplay;
using platform::backend::HeadlessSession;

class UiTest : public ::testing::Test {
  protected:
    HeadlessSession session{{1024, 768}};

    HeadlessDisplay& input() { return session.display(); }
    Application& app() { return session.app(); }
    Screen& scr() { return session.screen(); }
    void run() { session.run_until_idle(); }

    // A shown, sizeable form at a known place; the first one made is the main form.
    Form& shown_form(Rect bounds = Rect::from_size(100, 80, 300, 200)) {
        Form& f = app().create_form<Form>();
        f.set_bounds(bounds);
        f.show();
        run();
        return f;
    }
    static Point at(const Window& w, int x, int y) { return w.client_to_screen({x, y}); }
    // The screen as a PNG in the folder DNK_UI_SHOTS names, for looking at; nothing without it.
    void shot(const std::string& name) {
        if (const char* dir = std::getenv("DNK_UI_SHOTS"))
            session.save_png(std::string(dir) + "/" + name);
    }
};

} // namespace ui_test
