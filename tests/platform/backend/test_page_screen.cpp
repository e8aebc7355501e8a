#include "platform/backend/page_screen.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace platform::backend {
namespace {

using platform::Size;

// The main window of the game's built-in settings (10 rows, 4 positions, step 4 lowered to
// what fits the screen; the menu bar wraps at steps 2 and 1), as the game reports it.
Size default_game(Size screen) {
    const int most = std::min((screen.height - 48) / 111, (screen.width - 9) / 97);
    const int step = std::clamp(most, 1, 4);
    const int menu_lines = step >= 3 ? 1 : step == 2 ? 2 : 3;
    return {98 * step + 8, 116 * step + 28 + 18 * menu_lines};
}

TEST(PageScreen, DesktopsTakeTheDesktopsRulePhonesAScreenOfTheirShapeTheGameFills) {
    struct Case {
        const char* device;
        Size css, pixels;
        HostScreen expected;
    };
    const Case cases[] = {
        // At least 800 x 600 CSS pixels: the desktop's rule on the device pixels.
        {"laptop 1366 x 768", {1366, 625}, {1366, 625}, {{800, 600}, 1}},
        {"laptop at 1.25", {1536, 730}, {1920, 912}, {{1024, 768}, 1}},
        {"laptop at 1.5", {1280, 672}, {1920, 1008}, {{1024, 768}, 1}},
        {"desktop at 2", {1920, 970}, {3840, 1940}, {{800, 600}, 3}},
        {"tablet in landscape", {1024, 768}, {2048, 1536}, {{1024, 768}, 2}},
        // Smaller: the smallest scale at which the window shows whole and fills 75 %.
        // A screen smaller than the largest dialog gets room beside it, at the largest block
        // finer than its own that holds the dialog.
        {"phone in portrait at 3", {390, 844}, {1170, 2532}, {{390, 844}, 3, {585, 1266}}},
        {"phone in landscape at 3", {844, 390}, {2532, 1170}, {{1266, 585}, 2}},
        {"phone in portrait at 2", {390, 844}, {780, 1688}, {{390, 844}, 2, {780, 1688}}},
        {"small phone at 2", {360, 640}, {720, 1280}, {{360, 640}, 2, {720, 1280}}},
        {"small phone in landscape", {640, 360}, {1280, 720}, {{640, 360}, 2, {1280, 720}}},
        {"phone at 2.625", {412, 915}, {1082, 2402}, {{360, 800}, 3, {541, 1201}}},
        {"phone at 2.625 in landscape", {915, 412}, {2402, 1082}, {{1201, 541}, 2}},
        {"small phone at 4", {360, 640}, {1440, 2560}, {{480, 853}, 3, {720, 1280}}},
        {"tablet in portrait", {768, 1024}, {1536, 2048}, {{512, 682}, 3}},
        {"browser window of 700 x 500", {700, 500}, {700, 500}, {{350, 250}, 2, {700, 500}}},
        // No scale fills enough: the fullest whole window; none shows whole: scale 1, where
        // there is no finer block for room.
        {"square window", {600, 620}, {600, 620}, {{300, 310}, 2, {600, 620}}},
        {"tiny window", {100, 100}, {100, 100}, {{100, 100}, 1}},
    };
    for (const Case& c : cases) {
        const HostScreen got = choose_page_screen(c.css, c.pixels, default_game);
        EXPECT_EQ(got, c.expected)
            << c.device << " gave " << got.size.width << "x" << got.size.height << " at "
            << got.scale << " with room " << got.room.width << "x" << got.room.height;
    }
}

TEST(PageScreen, WithoutAMainWindowAPhoneGetsItsCssSizeAtTheNearestScale) {
    EXPECT_EQ(choose_page_screen({390, 844}, {1170, 2532}, {}), (HostScreen{{390, 844}, 3}));
    EXPECT_EQ(choose_page_screen({412, 915}, {1082, 2402}, {}), (HostScreen{{360, 800}, 3}));
    EXPECT_EQ(choose_page_screen({1366, 625}, {1366, 625}, {}), (HostScreen{{800, 600}, 1}));
}

} // namespace
} // namespace platform::backend
