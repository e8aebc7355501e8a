// Where a dialog opens over the main window, kept inside the screen by its rule.

#include "game/dialogs/Dnkcentr.h"

#include <gtest/gtest.h>

namespace dnk {
namespace {

TEST(Zentrieren, DialogEdgesOverTheMainWindow) {
    struct Fall {
        int haupt_links, haupt_breite, dialog_breite, kante;
    };
    // On a screen 640 pixels wide.
    const Fall faelle[] = {
        {120, 400, 300, 170}, // middles lined up
        {400, 400, 300, 340}, // right edge on the screen's edge
        {330, 400, 300, 380}, // reaches 40 pixels past the screen edge
        {20, 300, 469, 0},    // -64, kept at 0
        {0, 400, 700, 0},     // wider than the screen
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(MittigeKante(640, f.dialog_breite, f.haupt_links, f.haupt_breite), f.kante)
            << f.haupt_links << " " << f.haupt_breite << " " << f.dialog_breite;
}

} // namespace
} // namespace dnk
