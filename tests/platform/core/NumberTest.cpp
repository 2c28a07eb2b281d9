/*
 * Pins the conversions between doubles, 32-bit integers and text, and then UTF-8 and letter case,
 * to tables of edge cases. Number texts are also read back, to show that the short form loses
 * nothing.
 */
#include "platform/core/Number.h"
#include "platform/core/Text.h"

#include <gtest/gtest.h>

namespace platform {

TEST(NumberTest, ConvertsToInt32ByTruncatingAndWrapping) {
    // Wrapping keeps the remainder modulo 2^32, so 4294967301, which is 2^32 + 5, gives 5, and
    // 2^31 becomes the lowest value. Numbers that are not finite give 0.
    const std::pair<double, std::int32_t> cases[] = {
        {2.9, 2},          {-2.9, -2},          {2147483648.0, -2147483647 - 1},
        {4294967301.0, 5}, {-4294967301.0, -5}, {1e300, 0},
        {NOT_A_NUMBER, 0}, {INFINITE, 0}};
    for (const auto& [number, expected] : cases) {
        EXPECT_EQ(toInt32(number), expected) << number;
    }
}

TEST(NumberTest, WritesTheShortestTextThatReadsBack) {
    const std::pair<double, const char*> cases[] = {
        {100000, "100000"},      {-0.0, "0"},    {0.1 + 0.2, "0.30000000000000004"},
        {0.000001, "0.000001"},  {1e-7, "1e-7"}, {1e21, "1e+21"},
        {-INFINITE, "-Infinity"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToText(number), text);
        // Holds for negative zero too, as it compares equal to the 0 read back.
        EXPECT_EQ(textToNumber(text), number);
    }
}

TEST(NumberTest, ReadsOnlyWholeNumericTexts) {
    EXPECT_EQ(textToNumber(" +12.5\n"), 12.5);
    EXPECT_EQ(textToNumber("0xFF"), 255);
    // A blank text reads as 0, unlike the damaged ones below.
    EXPECT_EQ(textToNumber(" "), 0);
    EXPECT_EQ(textToNumber("1e999"), INFINITE);
    for (const char* text : {"12px", "1,5", "--1", "-", "nan", "inf", "0x"}) {
        EXPECT_FALSE(isGiven(textToNumber(text))) << text;
    }
}

TEST(TextTest, Utf8RoundTripsAndDamageReadsAsTheReplacementMark) {
    const std::u32string characters = U"aé€\U0001F600";
    EXPECT_EQ(encodeUtf8(characters), "aé€😀");
    EXPECT_EQ(decodeUtf8("aé€😀"), characters);
    EXPECT_EQ(decodeUtf8("\xE2\x82x"), U"\uFFFDx");   // cut short
    EXPECT_EQ(decodeUtf8("\xE0\x80\xAF"), U"\uFFFD"); // overlong
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD"); // a surrogate
}

TEST(TextTest, MapsTheCaseOfLatin1LettersOnly) {
    // The division and multiplication signs lie within the ranges of Latin-1 letters, so shifting
    // a whole range would turn one into the other.
    EXPECT_EQ(toUpperCase("olé 6÷3 ß€"), "OLÉ 6÷3 ß€");
    EXPECT_EQ(toLowerCase("OLÉ 2×3"), "olé 2×3");
}

} // namespace platform
