/*
 * Checks the vb conversion helpers. Val reads a leading number, IsNumeric asks whether the whole
 * trimmed text is one, CInt and CLng round and clamp, the Text variants fall back to a default,
 * and Str formats.
 */
#include "platform/Vb.h"

#include <gtest/gtest.h>

// Val skips inner blanks, so "1 2" gives 12, and it stops at the first non-digit. &HFFFF gives -1
// because 65535 is read as 16-bit signed: 65535 - 65536.
TEST(Vb, ValReadsTheLeadingNumber)
{
    const struct { const char* text; double value; } cases[] = {
        {"", 0}, {" 1", 1}, {"7.9", 7.9}, {"abc", 0}, {"12abc", 12}, {"&H10", 16}, {"&h1f", 31},
        {"&O17", 15}, {"-3.5", -3.5}, {"1 2", 12}, {"\t42", 42}, {".5", 0.5}, {"1e3", 1000},
        {"8.5pt", 8.5}, {"+4", 4}, {"-", 0}, {"&Hzz", 0}, {"&HFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

// Unlike Val, the whole trimmed text must be a number, so "1 2" and "12abc" are not numeric.
TEST(Vb, IsNumeric)
{
    const struct { const char* text; bool numeric; } cases[] = {
        {"", false}, {" ", false}, {" 1 ", true}, {"7.9", true}, {"abc", false}, {"12abc", false},
        {"&H10", true}, {"-3", true}, {"1e5", true}, {".", false}, {"1 2", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::IsNumeric(QString::fromUtf8(c.text)), c.numeric) << c.text;
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Values out of range clamp to 32767
// or -32768.
TEST(Vb, CIntRoundsHalfToEvenAndClamps)
{
    const struct { double value; int result; } cases[] = {
        {2.5, 2}, {3.5, 4}, {67.5, 68}, {-2.5, -2}, {0.4999, 0}, {7.9, 8},
        {40000, 32767}, {-40000, -32768}, {1e300, 32767},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vb::CInt(c.value), c.result) << c.value;
    EXPECT_EQ(vb::CLng(3e9), 2147483647);
}

// The second argument is returned when the text is no number or boolean, as with "abc" giving 5.
TEST(Vb, TextConversions)
{
    EXPECT_EQ(vb::CIntText(" 1"), 1);
    EXPECT_EQ(vb::CIntText("7.9"), 8);
    EXPECT_EQ(vb::CIntText("abc", 5), 5);
    EXPECT_EQ(vb::CIntText("&H10"), 16);
    EXPECT_TRUE(vb::CBoolText("1"));
    EXPECT_FALSE(vb::CBoolText("0", true));
    EXPECT_TRUE(vb::CBoolText("true"));
    EXPECT_FALSE(vb::CBoolText("FALSE", true));
    EXPECT_TRUE(vb::CBoolText("junk", true));
}

TEST(Vb, StrWritesSingles)
{
    EXPECT_EQ(vb::Str(2600), "2600");
    EXPECT_EQ(vb::Str(1234.5), "1234.5");
    EXPECT_EQ(vb::Str(-15), "-15");
}
