/*
 * Checks the arithmetic that puts a virtual screen on a host monitor, with tables of worked cases.
 * The tests follow the way of the values: a screen size and a whole scale are chosen from the
 * usable area and the settings, the screen is then placed in a window of some size, and pointer
 * positions in that window are mapped back to virtual pixels. No window is opened and the tests
 * share no state, so they can run in any order.
 */
#include "platform/backend/host_screen.h"

#include <gtest/gtest.h>

namespace platform::backend {
namespace {

TEST(HostScreen, TheLargestScaleThatKeeps800x600AndTheLargerScreenAtIt) {
    // The scale is settled first, by 800 x 600, and the size after it. For 2560 x 1392, 600 lines
    // fit twice, so the scale is 2; 1024 x 768 would then need 1536 lines, which leaves 800 x 600.
    // An area too small for 800 x 600 gives 640 x 480 at scale 1, even where that does not fit, as
    // with 600 x 400.
    struct Case {
        // Without a known area nothing limits the choice: the size is 1024 x 768 and the scale 1
        // unless a setting says otherwise. Two settings together are taken as they stand, so 640 x
        // 480 at 3 is expected on 1280 x 1000 although it needs 1920 x 1440.
        std::optional<Size> usable;
        std::optional<Size> size_setting;
        std::optional<int> scale_setting;
        HostScreen expected;
    };
    // Usable areas as monitors leave them with the title bar's room (48 lines) taken off.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {{1024, 768}, 1}},
        {Size{1920, 1032}, std::nullopt, std::nullopt, {{1024, 768}, 1}},
        {Size{1280, 976}, std::nullopt, std::nullopt, {{1024, 768}, 1}},
        {Size{1366, 720}, std::nullopt, std::nullopt, {{800, 600}, 1}},
        {Size{2560, 1392}, std::nullopt, std::nullopt, {{800, 600}, 2}},
        {Size{3840, 2112}, std::nullopt, std::nullopt, {{800, 600}, 3}},
        {Size{2560, 1600}, std::nullopt, std::nullopt, {{1024, 768}, 2}},
        {Size{1024, 768}, std::nullopt, std::nullopt, {{1024, 768}, 1}},
        {Size{800, 600}, std::nullopt, std::nullopt, {{800, 600}, 1}},
        {Size{1599, 1199}, std::nullopt, std::nullopt, {{1024, 768}, 1}},
        {Size{1600, 1200}, std::nullopt, std::nullopt, {{800, 600}, 2}},
        {Size{800, 560}, std::nullopt, std::nullopt, {{640, 480}, 1}},
        {Size{600, 400}, std::nullopt, std::nullopt, {{640, 480}, 1}},
        // The settings: the size at its largest fitting scale, the scale at its largest size.
        {Size{2560, 1400}, Size{1024, 768}, std::nullopt, {{1024, 768}, 1}},
        {Size{2560, 1400}, Size{640, 480}, std::nullopt, {{640, 480}, 2}},
        {Size{2560, 1400}, std::nullopt, 1, {{1024, 768}, 1}},
        {Size{2560, 1400}, std::nullopt, 3, {{640, 480}, 3}},
        {Size{1280, 1000}, Size{640, 480}, 3, {{640, 480}, 3}},
        {std::nullopt, std::nullopt, 2, {{1024, 768}, 2}},
        {std::nullopt, Size{800, 600}, std::nullopt, {{800, 600}, 1}},
    };
    for (const Case& c : cases) {
        const HostScreen got = choose_host_screen(c.usable, c.size_setting, c.scale_setting);
        EXPECT_EQ(got, c.expected)
            << (c.usable ? c.usable->width : 0) << "x" << (c.usable ? c.usable->height : 0)
            << " gave " << got.size.width << "x" << got.size.height << " at " << got.scale;
    }
}

TEST(HostScreen, ScaleSettingIsAWholeNumberFromOneToSixteen) {
    EXPECT_EQ(parse_scale("2"), 2);
    EXPECT_EQ(parse_scale("16"), 16);
    // The whole text must be the number: "2x" and "1.5" begin with a valid digit and are still
    // refused.
    for (const char* bad : {"", "0", "17", "-1", "2x", "1.5", "zwei"})
        EXPECT_EQ(parse_scale(bad), std::nullopt) << bad;
    EXPECT_EQ(parse_scale(nullptr), std::nullopt);
}

TEST(HostWindow, ShowsTheScreenCentredAtTheLargestWholeScaleThatFits) {
    const Size screen{640, 480};
    struct Case {
        Size window;
        int scale;
        Rect shown;
    };
    // The rectangles give left, top, right and bottom. In 2560 x 1080 the height allows scale 2,
    // so 1280 x 960 is shown with (2560 - 1280) / 2 = 640 at the left and (1080 - 960) / 2 = 60
    // above. A window smaller than the screen keeps scale 1 and the origin 0,0, and the rectangle
    // then reaches beyond the window.
    const Case cases[] = {
        {{640, 480}, 1, {0, 0, 640, 480}},     {{1279, 959}, 1, {319, 239, 959, 719}},
        {{1280, 960}, 2, {0, 0, 1280, 960}},   {{2560, 1080}, 2, {640, 60, 1920, 1020}},
        {{1920, 1440}, 3, {0, 0, 1920, 1440}}, {{500, 300}, 1, {0, 0, 640, 480}},
    };
    for (const Case& c : cases) {
        const int scale = fitting_scale(c.window, screen);
        EXPECT_EQ(scale, c.scale) << c.window.width << "x" << c.window.height;
        EXPECT_EQ(shown_rect(c.window, screen, scale), c.shown)
            << c.window.width << "x" << c.window.height;
    }
}

TEST(HostWindow, PointerPositionsMapToTheVirtualPixelUnderThem) {
    struct Case {
        int scale;
        Rect shown;
        Point window;
        Point screen;
    };
    const Case cases[] = {
        {1, {0, 0, 640, 480}, {0, 0}, {0, 0}},
        {1, {0, 0, 640, 480}, {639, 479}, {639, 479}},
        {1, {10, 20, 650, 500}, {10, 20}, {0, 0}},
        {2, {0, 0, 1280, 960}, {1, 1}, {0, 0}},
        {2, {0, 0, 1280, 960}, {2, 3}, {1, 1}},
        {2, {0, 0, 1280, 960}, {1279, 959}, {639, 479}},
        {2, {640, 60, 1920, 1020}, {641, 61}, {0, 0}},
        {2, {640, 60, 1920, 1020}, {1000, 500}, {180, 220}},
        {3, {0, 0, 1920, 1440}, {5, 6}, {1, 2}},
        {3, {0, 0, 1920, 1440}, {1919, 1439}, {639, 479}},
        {3, {30, 0, 1950, 1440}, {32, 2}, {0, 0}},
        // On the black around the screen: its nearest edge.
        {2, {640, 60, 1920, 1020}, {639, 59}, {0, 0}},
        {2, {640, 60, 1920, 1020}, {100, 1070}, {0, 479}},
        {2, {640, 60, 1920, 1020}, {2500, 30}, {639, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(screen_point(c.window, c.shown, c.scale), c.screen)
            << "scale " << c.scale << " at " << c.window.x << "," << c.window.y;
}

} // namespace
} // namespace platform::backend
