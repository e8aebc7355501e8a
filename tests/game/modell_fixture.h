#pragma once
// A fresh game model with the built-in settings for each test.

#include "game/model/spielstand.h"

#include <gtest/gtest.h>

namespace dnk::test {

class ModellTest : public ::testing::Test {
  protected:
    ModellTest() { S.Einstellungen = Standardeinstellungen; }

    Spielstand S;
};

} // namespace dnk::test
