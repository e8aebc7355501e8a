#include "game/model/feld.h"

#include <gtest/gtest.h>

namespace dnk {
namespace {

TEST(Feld_, CountsFromOneToItsSize) {
    Feld<int, 3> f;
    f[1] = 10;
    f[3] = 30;
    const Feld<int, 3>& c = f;
    EXPECT_EQ(c[1], 10);
    EXPECT_EQ(c[2], 0);
    EXPECT_EQ(c[3], 30);
}

// The checks hold in the optimised test build too, where NDEBUG silences assert.
TEST(FeldDeathTest, AnIndexOutsideEndsTheProgramNamingIt) {
    Feld2<int, 2, 3> f;
    const Feld<int, 3>& zeile = f[1];
    EXPECT_DEATH(f[0], "index 0 outside 1\\.\\.2");
    EXPECT_DEATH(f[3], "index 3 outside 1\\.\\.2");
    EXPECT_DEATH(f[2][4], "index 4 outside 1\\.\\.3");
    EXPECT_DEATH(zeile[-1], "index -1 outside 1\\.\\.3");
}

} // namespace
} // namespace dnk
