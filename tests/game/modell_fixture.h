#pragma once
// Puts the program-wide model into a known state for each test.

#include "game/model/punkte.h"
#include "game/model/spielstand.h"

#include <gtest/gtest.h>

namespace dnk::test {

class ModellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Standardeinstellungen();
        SpielLaeuft = false;
        AktReihe = 0;
        Punkte = 0;
        Geheimcode.fuellen(0);
        for (int r = 1; r <= MaxReihenFeld; ++r) {
            Tipps[r].fuellen(0);
            Wertung[r].fuellen(0);
        }
        FarbeAmZeiger = false;
        AktFarbe = 0;
        VomBrett = false;
        VonSpalte = 0;
        PunkteAnzeigeSetzen({});
    }
    void TearDown() override { PunkteAnzeigeSetzen({}); }
};

} // namespace dnk::test
