#include "platform/backend/sdl/host_window.h"
#include "platform/ui/window.h"

#include <gtest/gtest.h>

namespace platform::backend {
namespace {

namespace keys = ui::keys;
namespace shift = ui::shift;

using Action = FullScreenKeys::Action;

TEST(FullScreenKeys, F11AndAltEnterToggleAndNeverReachTheDesktop) {
    FullScreenKeys k;
    EXPECT_EQ(k.filter(true, keys::F11, 0), Action::Toggle);
    EXPECT_EQ(k.filter(true, keys::F11, 0), Action::Swallow) << "a repeated press toggles once";
    EXPECT_EQ(k.filter(false, keys::F11, 0), Action::Swallow);

    // Alt+Enter: the Alt press goes on (it may begin Alt+letter), its release does not, so the
    // menu bar does not open as for Alt pressed alone.
    EXPECT_EQ(k.filter(true, keys::Menu, shift::Alt), Action::Pass);
    EXPECT_EQ(k.filter(true, keys::Return, shift::Alt), Action::Toggle);
    EXPECT_EQ(k.filter(false, keys::Return, shift::Alt), Action::Swallow);
    EXPECT_EQ(k.filter(false, keys::Menu, 0), Action::Swallow);
    // The next Alt alone is the desktop's again.
    EXPECT_EQ(k.filter(true, keys::Menu, shift::Alt), Action::Pass);
    EXPECT_EQ(k.filter(false, keys::Menu, 0), Action::Pass);
}

TEST(FullScreenKeys, OtherKeysPass) {
    FullScreenKeys k;
    const struct {
        int key;
        unsigned shift;
    } cases[] = {{keys::Return, 0},      {keys::Return, shift::Ctrl}, {keys::F10, 0},
                 {keys::F4, shift::Alt}, {'S', shift::Alt},           {keys::F12, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(k.filter(true, c.key, c.shift), Action::Pass) << c.key;
        EXPECT_EQ(k.filter(false, c.key, c.shift), Action::Pass) << c.key;
    }
}

} // namespace
} // namespace platform::backend
