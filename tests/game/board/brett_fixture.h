#pragma once
// The model in its default state, and readable names for the colours the board shows.

#include "game/model/punkte.h"
#include "game/model/spielstand.h"
#include "platform/gfx/color.h"

#include <gtest/gtest.h>

namespace dnk::test {

namespace farbe {
inline constexpr platform::gfx::Color Flaeche = 0xC0C0C0; // the face colour of the scheme
inline constexpr platform::gfx::Color Grau = 0x808080;
inline constexpr platform::gfx::Color Schwarz = 0x000000;
inline constexpr platform::gfx::Color Weiss = 0xFFFFFF;
} // namespace farbe

class BrettTest : public ::testing::Test {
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
