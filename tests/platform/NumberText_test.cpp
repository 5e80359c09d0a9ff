/*
 * Table tests of numbertext's text-to-number helpers: reading the leading number of a text,
 * including &H hex and &O octal forms, telling whether a whole text is a number, rounding half to
 * even with clamping to 16- and 32-bit ranges, and converting text to integers, booleans and
 * decimal text.
 */
#include "platform/NumberText.h"

#include <gtest/gtest.h>

TEST(NumberText, LeadingNumberOfAText)
{
    // "&HFFFF" reads as -1, so a hex value is taken as 16-bit signed; "1 2" reads as 12, so spaces
    // between digits are skipped; text with no number gives 0.
    const struct { const char* text; double value; } cases[] = {
        {"", 0}, {" 1", 1}, {"7.9", 7.9}, {"abc", 0}, {"12abc", 12}, {"&H10", 16}, {"&h1f", 31},
        {"&O17", 15}, {"-3.5", -3.5}, {"1 2", 12}, {"\t42", 42}, {".5", 0.5}, {"1e3", 1000},
        {"8.5pt", 8.5}, {"+4", 4}, {"-", 0}, {"&Hzz", 0}, {"&HFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(numbertext::leadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberText, IsNumber)
{
    const struct { const char* text; bool numeric; } cases[] = {
        {"", false}, {" ", false}, {" 1 ", true}, {"7.9", true}, {"abc", false}, {"12abc", false},
        {"&H10", true}, {"-3", true}, {"1e5", true}, {".", false}, {"1 2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbertext::isNumber(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

TEST(NumberText, RoundsHalfToEvenAndClamps)
{
    const struct { double value; int result; } cases[] = {
        {2.5, 2}, {3.5, 4}, {67.5, 68}, {-2.5, -2}, {0.4999, 0}, {7.9, 8},
        {40000, 32767}, {-40000, -32768}, {1e300, 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(numbertext::roundToInt16(c.value), c.result) << c.value;
    EXPECT_EQ(numbertext::roundToInt32(3e9), 2147483647);
}

TEST(NumberText, TextConversions)
{
    EXPECT_EQ(numbertext::int16FromText(" 1"), 1);
    EXPECT_EQ(numbertext::int16FromText("7.9"), 8);
    // The second argument is the fallback used when the text holds no number.
    EXPECT_EQ(numbertext::int16FromText("abc", 5), 5);
    EXPECT_EQ(numbertext::int16FromText("&H10"), 16);
    EXPECT_TRUE(numbertext::boolFromText("1"));
    EXPECT_FALSE(numbertext::boolFromText("0", true));
    EXPECT_TRUE(numbertext::boolFromText("true"));
    EXPECT_FALSE(numbertext::boolFromText("FALSE", true));
    // Text that is neither a number nor true or false returns the fallback.
    EXPECT_TRUE(numbertext::boolFromText("junk", true));
}

TEST(NumberText, DecimalTextOfSingles)
{
    EXPECT_EQ(numbertext::decimalText(2600), "2600");
    EXPECT_EQ(numbertext::decimalText(1234.5), "1234.5");
    EXPECT_EQ(numbertext::decimalText(-15), "-15");
}
