#include "platform/backend/sdl/sdl_display.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace platform::backend {
namespace {

using ui::InputEvent;

class SdlDummyDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        display.emplace(ui::Size{320, 200}, 1, "Test");
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        display.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ::unsetenv("SDL_VIDEODRIVER");
    }
    // A pointer move with `buttons` held, or a press or release of the left button.
    static void mouse(Uint32 type, int x, int y, Uint32 buttons = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = buttons;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.clicks = 1;
        }
        SDL_PushEvent(&e);
    }
    // Every event the display hands out now, as "type x,y".
    std::vector<std::string> drain() {
        std::vector<std::string> out;
        while (auto e = display->next_event(false)) {
            const char* type = e->type == InputEvent::Type::MouseMove   ? "move"
                               : e->type == InputEvent::Type::MouseDown ? "down"
                               : e->type == InputEvent::Type::MouseUp   ? "up"
                                                                        : "other";
            out.push_back(std::string(type) + " " + std::to_string(e->pos.x) + "," +
                          std::to_string(e->pos.y));
        }
        return out;
    }
    std::optional<SdlDisplay> display;
};

TEST_F(SdlDummyDisplay, QueuedPointerMovesBecomeTheLastOneWithTheSameButtonsHeld) {
    mouse(SDL_MOUSEMOTION, 10, 10, 0);
    mouse(SDL_MOUSEMOTION, 20, 21, 0);
    mouse(SDL_MOUSEMOTION, 30, 31, 0);
    mouse(SDL_MOUSEBUTTONDOWN, 30, 31);
    mouse(SDL_MOUSEMOTION, 40, 41, SDL_BUTTON_LMASK);
    mouse(SDL_MOUSEMOTION, 50, 51, SDL_BUTTON_LMASK);
    mouse(SDL_MOUSEBUTTONUP, 50, 51);
    mouse(SDL_MOUSEMOTION, 60, 61, 0);
    mouse(SDL_MOUSEMOTION, 70, 71, SDL_BUTTON_RMASK); // a press the queue has not seen yet
    mouse(SDL_MOUSEMOTION, 80, 81, SDL_BUTTON_RMASK);
    EXPECT_EQ(drain(), (std::vector<std::string>{"move 30,31", "down 30,31", "move 50,51",
                                                 "up 50,51", "move 60,61", "move 80,81"}));
}

} // namespace
} // namespace platform::backend
