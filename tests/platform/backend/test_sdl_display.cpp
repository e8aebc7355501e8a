/*
 * Runs the SDL display on SDL's dummy video driver, so that no real screen is needed. One test
 * pushes mouse events into SDL's queue and reads back what the display makes of them, to see which
 * pointer moves are merged. The other enlarges the host window and examines the frames the driver
 * saved as picture files. Both depend on order: the environment is set before the video subsystem
 * starts, and the display is destroyed before the subsystem is shut down.
 */
#include "platform/backend/sdl/sdl_display.h"
#include "platform/ui/application.h"
#include "platform/ui/screen.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace platform::backend {
namespace {

using ui::InputEvent;

class SdlDummyDisplay : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL picks its video driver during this call, so the variable has to be set by now.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        display.emplace(ui::Size{320, 200}, 1, "Test");
        // Creating the window queues events of its own; they are thrown away here so that a test
        // reads back just what it pushed.
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override {
        // The display goes first, while the video subsystem its window belongs to is still
        // running.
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
        // SDL copies the event into its queue, so the local one may end here.
        SDL_PushEvent(&e);
    }
    // Every event the display hands out now, as "type x,y".
    std::vector<std::string> drain() {
        std::vector<std::string> out;
        // With false the call does not wait, and the loop ends once the display has nothing more
        // to hand out.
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
    // The press before this move ends the first run, so 30,31 is handed out before the press and
    // is not replaced by 50,51. Otherwise a drag would begin in the wrong place.
    mouse(SDL_MOUSEMOTION, 40, 41, SDL_BUTTON_LMASK);
    mouse(SDL_MOUSEMOTION, 50, 51, SDL_BUTTON_LMASK);
    mouse(SDL_MOUSEBUTTONUP, 50, 51);
    mouse(SDL_MOUSEMOTION, 60, 61, 0);
    mouse(SDL_MOUSEMOTION, 70, 71, SDL_BUTTON_RMASK); // a press the queue has not seen yet
    mouse(SDL_MOUSEMOTION, 80, 81, SDL_BUTTON_RMASK);
    EXPECT_EQ(drain(), (std::vector<std::string>{"move 30,31", "down 30,31", "move 50,51",
                                                 "up 50,51", "move 60,61", "move 80,81"}));
}

// A host window grown on SDL's dummy driver, which saves every frame it is shown as a picture
// file: each shows the screen, none is black alone.
TEST(SdlHostWindow, GrownShowsThePictureCentredWithNoBlackFrameBefore) {
    // The frames are written to the current directory, so the test moves to a temporary one and
    // has to come back before deleting it.
    const std::filesystem::path before = std::filesystem::current_path();
    std::string dir = (std::filesystem::temp_directory_path() / "dnk-frames-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    std::filesystem::current_path(dir);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    {
        // The session owns the display; the enclosing block ends both before SDL's video subsystem
        // is shut down.
        ui::Session session(std::make_unique<SdlDisplay>(ui::Size{320, 200}, 1, "Test"),
                            ui::Size{320, 200});
        ui::screen().present(true);
        SDL_Window* window = nullptr;
        // The display's window is found by its number. Numbers start at 1 and go on rising within
        // a process, so windows of earlier tests may have used the first ones.
        for (Uint32 id = 1; id < 16 && !window; ++id) window = SDL_GetWindowFromID(id);
        ASSERT_NE(window, nullptr);
        SDL_SetWindowSize(window, 700, 450);
        // The events themselves do not matter; fetching them lets the display deal with the new
        // size and show its frames.
        while (session.display().next_event(false)) {
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    ::unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
    ::unsetenv("SDL_VIDEODRIVER");
    std::filesystem::current_path(before);

    std::vector<std::filesystem::path> frames;
    for (const auto& f : std::filesystem::directory_iterator(dir)) frames.push_back(f.path());
    // A directory is listed in no particular order.
    std::sort(frames.begin(), frames.end());
    // At least one frame from before the growth and one from after it.
    ASSERT_GE(frames.size(), 2u);
    const Uint32 desktop = 0x008080; // the desktop's teal
    for (const auto& f : frames) {
        SCOPED_TRACE(f.filename().string());
        SDL_Surface* bmp = SDL_LoadBMP(f.c_str());
        ASSERT_NE(bmp, nullptr);
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_RGB888, 0);
        SDL_FreeSurface(bmp);
        const auto at = [&](int x, int y) {
            // The pitch counts bytes and may include padding, so the row is found in bytes before
            // it is read as 32-bit pixels. The mask then removes the unused top byte.
            const auto* row = static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch;
            return reinterpret_cast<const Uint32*>(row)[x] & 0xFFFFFF;
        };
        EXPECT_EQ(at(rgb->w / 2, rgb->h / 2), desktop) << "the screen is not in the middle";
        if (rgb->w == 700) {
            // 320 x 200 at scale 2, centred: black left and above it, the screen from 30,25.
            EXPECT_EQ(at(29, 24), 0u);
            // Twice 320 x 200 is 640 x 400, so the screen ends before 30 + 640 = 670 and 25 + 400
            // = 425, and its last pixel is 669,424.
            EXPECT_EQ(at(30, 25), desktop);
            EXPECT_EQ(at(669, 424), desktop);
            EXPECT_EQ(at(670, 425), 0u);
        }
        SDL_FreeSurface(rgb);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace platform::backend
