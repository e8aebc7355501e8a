/*
 * Checks the conversion between UTF-8 and the single-byte Windows code page 1252 in both
 * directions. The cases go from umlauts through the bytes 0x80 to 0x9F to a round trip of single
 * bytes. The last ones feed in characters and broken sequences that the code page cannot hold.
 */
#include "platform/sys/codepage.h"

#include <gtest/gtest.h>

namespace platform::sys::test {
namespace {

TEST(Codepage, UmlautsAndSharpSConvertBothWays) {
    // The literal is split because a hex escape takes in all hex digits that follow it, so the b
    // would become part of \xFC.
    const std::string ansi = "Gr\xFC"
                             "bler \xC4\xD6\xDC\xE4\xF6\xFC\xDF";
    const std::string utf8 = "Grübler ÄÖÜäöüß";
    EXPECT_EQ(ansi_to_utf8(ansi), utf8);
    EXPECT_EQ(utf8_to_ansi(utf8), ansi);
}

TEST(Codepage, TheHighBlockHasItsOwnCharacters) {
    EXPECT_EQ(ansi_to_utf8("\x80\x84\x8A\x99\x9F"), "€„Š™Ÿ");
    EXPECT_EQ(utf8_to_ansi("€„Š™Ÿ"), "\x80\x84\x8A\x99\x9F");
    // The five bytes without a character stand for the control characters of their value.
    EXPECT_EQ(ansi_to_utf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(utf8_to_ansi("\u0081\u008D\u008F\u0090\u009D"), "\x81\x8D\x8F\x90\x9D");
}

TEST(Codepage, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        EXPECT_EQ(utf8_to_ansi(ansi_to_utf8(one)), one) << b;
    }
}

TEST(Codepage, WhatItCannotHold) {
    EXPECT_TRUE(ansi_can_hold(U'A'));
    EXPECT_TRUE(ansi_can_hold(U'ß'));
    EXPECT_TRUE(ansi_can_hold(U'€'));
    EXPECT_TRUE(ansi_can_hold(U'\u0178'));  // Ÿ
    EXPECT_FALSE(ansi_can_hold(U'\u0080')); // its byte is the euro sign's
    EXPECT_FALSE(ansi_can_hold(U'\u0100'));
    EXPECT_FALSE(ansi_can_hold(U'\uFFFD'));
    // A valid character outside the code page costs one question mark, malformed UTF-8 one for
    // each byte: three for ED A0 80.
    EXPECT_EQ(utf8_to_ansi("a中b"), "a?b");
    EXPECT_EQ(utf8_to_ansi("a\xC3"), "a?");           // cut off
    EXPECT_EQ(utf8_to_ansi("\xC0\xAF"), "??");        // overlong
    EXPECT_EQ(utf8_to_ansi("\xED\xA0\x80x"), "???x"); // surrogate
}

} // namespace
} // namespace platform::sys::test
